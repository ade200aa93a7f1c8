#pragma once

#include "race/timing/WinCondition.h"

namespace kestrune {

/// The figures that a licence test looks at.
struct LicenseTime {
    float elapsedTime;
    float reactionTime;
    float MPH;
};

/// The licence that this run earns a driver who holds `held`: the next one, or `License::Failed`.
License LicenseClassPassed(License held, const LicenseTime& run);

/// The judge of the current solo mode. The player's lane always wins; what it decides is the run's score.
std::unique_ptr<IWinCondition> MakeSoloJudge();

}  // namespace kestrune
