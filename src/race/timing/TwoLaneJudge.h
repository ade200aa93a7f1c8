#pragma once

#include "race/timing/WinCondition.h"

namespace kestrune {

/// Judges a race of two cars: the milder foul wins, and without fouls the smaller total package.
class TwoLaneJudge final : public IWinCondition {
public:
    TwoLaneJudge(RaceKind kind, Distance distance) : kind_(kind), distance_(distance) {}

private:
    std::optional<Verdict> UpdateWinner() override;
    Verdict JudgeFouls() const;
    void LightEarlyWinner(Lane finished);

    RaceKind kind_;
    Distance distance_;
    float timeOut_ = 0;  ///< seconds for which only one lane has finished
};

}  // namespace kestrune
