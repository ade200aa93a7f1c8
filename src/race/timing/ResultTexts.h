#pragma once

#include <string>

#include "core/Lane.h"
#include "core/License.h"
#include "core/RaceTypes.h"

namespace kestrune {

/// The two wordings of a decided run: the slip's last line, and the analysis beside it.
struct ResultText {
    std::string winner;
    std::string analysis;
};

/// How a two-lane race without fouls is worded.
enum class RaceKind { Bracket, HeadsUp, NoTime };

namespace ResultTexts {

ResultText CleanRace(RaceKind kind, Lane winner);
/// `foul` is the loser's; `tied` means that the winner has the same one.
ResultText FouledRace(FoulType foul, bool tied, Lane winner);

/// Solo runs. `foul` is the one that counts in the mode, or None.
ResultText Qualifying(FoulType foul);
ResultText ListRace(FoulType foul, Lane lane);
ResultText TestAndTune(FoulType foul, Lane lane);
ResultText LicenseTest(FoulType foul, License earned);

}  // namespace ResultTexts
}  // namespace kestrune
