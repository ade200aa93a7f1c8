/*
 * Writes the two texts of a result: the short winner line and the longer explanation. Races with
 * two lanes go through Word, which puts both drivers' names above a sentence chosen by CleanRace
 * or FouledRace. Qualifying, list races, test and tune and licence tests build their texts
 * directly, without names. The caller picks the function and supplies the foul and the lane, while
 * names, reaction times and total packages are read from Memory and Statistics, so these must
 * already hold the finished run.
 */
#include "race/timing/ResultTexts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Memory.h"
#include "platform/base/Format.h"
#include "platform/text/RichText.h"
#include "race/timing/Statistics.h"

namespace kestrune::ResultTexts {
namespace {

// One line in two versions. For picks by the lane passed in and takes any lane but the left one as
// the right.
struct WinnerLine {
    std::string_view left;
    std::string_view right;

    std::string For(Lane winner) const { return std::string(winner == Lane::Left ? left : right); }
};

constexpr WinnerLine ByFoul{"<<<< WIN LEFT, FOUL RIGHT", "FOUL LEFT, WIN RIGHT >>>>"};
constexpr WinnerLine ByCenterLine{"<<<< WIN LEFT, CROSS CL RIGHT", "CROSS CL LEFT, WIN RIGHT >>>>"};
constexpr WinnerLine ByBreakout{"<<<< WIN LEFT, BREAKOUT RIGHT", "BREAKOUT LEFT, WIN RIGHT >>>>"};
constexpr WinnerLine ByDoubleBreakout{"<<<< WIN LEFT, DOUBLE BREAKOUT", "DOUBLE BREAKOUT, WIN RIGHT >>>>"};
// The braces are filled with the margin in CleanRace. This line must not go through FouledRace,
// which would leave them in the text.
constexpr WinnerLine ByMargin{"<<<< WIN LEFT BY {} SECONDS", "WIN RIGHT BY {} SECONDS >>>>"};
constexpr WinnerLine WithoutMargin{"<<<< WIN LEFT", "WIN RIGHT >>>>"};
constexpr WinnerLine Bye{"<<<< WIN LEFT, BYE RIGHT", "BYE LEFT, WIN RIGHT >>>>"};
// Here the lane passed to For is the one that fouled, not a winner.
constexpr WinnerLine SoloFoul{"FOUL LEFT", "FOUL RIGHT"};

/// In a sentence, {W} is the winner's lane and {L} the loser's.
struct Wording {
    WinnerLine line;
    std::string_view sentence;
};

// `one` is used when only the loser has the foul, and `both` when the two lanes tie on it.
struct FoulWording {
    FoulType foul;
    Wording one;
    Wording both;
};

// Serves as both wordings in the table, so a tie on this foul reads the same as a single one.
constexpr Wording NotStaged{ByFoul, "{L} Lane Did Not Stage Giving the Automatic Win to the {W} Lane"};
constexpr Wording BeforeThirdAmber{ByFoul, "{L} Lane Foul\n\nLeft Before 3rd Amber Bulb"};
// When neither lane finishes, the winner line stays empty and the sentence names no lane, so the
// winner passed in doesn't show. FoulType::None has no row, because a race without a foul belongs
// to CleanRace.
constexpr FoulWording FoulWordings[] = {
    {FoulType::DidNotFinishRace,
     {ByFoul, "{L} Lane Does Not Finish Race Giving the Automatic Win to the {W} Lane"},
     {{}, "Neither Lane Finished the Race"}},
    {FoulType::Breakout,
     {ByBreakout, "{L} Lane Runs Under Their Predicted Dial-In Giving The Automatic Win to {W} Lane"},
     {ByDoubleBreakout, "{W} Lane Wins By Running the Least Amount Under Their Predicted Dial-In"}},
    {FoulType::CrossedCenterLine,
     {ByCenterLine, "{L} Lane Crossed Center Line Giving The Automatic Win to the {W} Lane"},
     {ByCenterLine, "{L} Lane Crossed Center Line First Giving the Automatic Win to the {W} Lane"}},
    {FoulType::RedLight,
     {ByFoul, "{L} Lane Red Lights Giving The Automatic Win to the {W} Lane"},
     {ByFoul, "{L} Lane Red Lights Worse Giving the Automatic Win to the {W} Lane"}},
    {FoulType::DidNotStage, NotStaged, NotStaged},
};

constexpr float SlowReaction = 0.1f;

/// The only fouls that end a licence test or a list run.
bool IsSoloFoul(FoulType foul) { return foul == FoulType::CrossedCenterLine || foul == FoulType::RedLight; }

// Fills a wording for the given winner; the loser is simply the opposite lane. The winner line is
// passed on unformatted, so a margin still has to be put in by the caller.
ResultText Word(const Wording& wording, Lane winner) {
    // The player is named on the left only from the left lane: without a lane he is on the right.
    const auto driver = [](Lane lane) {
        // True when both comparisons agree. With the player on the left, the left lane gives true
        // == true and the right lane false == false would too, so the second name is chosen only
        // where they differ.
        const bool players = (lane == Lane::Left) == (Memory::Lane == Lane::Left);
        // Names are free text and go into rich text, so their tags are escaped first.
        return EscapeTags(players ? Memory::UserName : Memory::CompetitorName);
    };
    const std::string names = fmt::format("{} (Left)\n-vs-\n{} (Right)\n\n", driver(Lane::Left), driver(Lane::Right));
    // The sentence is picked at run time, so fmt can't check it while compiling. A placeholder
    // other than {W} or {L} in a table would throw here.
    const std::string sentence = fmt::format(fmt::runtime(wording.sentence), fmt::arg("W", NameOf(winner)),
                                             fmt::arg("L", NameOf(Opposite(winner))));
    return {wording.line.For(winner), names + sentence};
}

// The licence's number is the index: 0 gives "Failed" and 2 gives "Pro". The names must keep the
// order of the enum, and a new licence needs a name here, or the read runs past the array.
std::string_view WordFor(License license) {
    constexpr std::string_view Names[] = {"Failed", "Street", "Pro", "SuperPro", "Advanced", "Top"};
    return Names[static_cast<int>(license)];
}

}  // namespace

ResultText CleanRace(RaceKind kind, Lane winner) {
    const WinnerLine line = kind == RaceKind::NoTime ? WithoutMargin : ByMargin;
    const bool bracket = kind == RaceKind::Bracket;
    ResultText text =
        Word({line, bracket ? "{W} Lane Wins By Having a Smaller Total Package" : "{W} Lane Wins"}, winner);
    // The margin is the gap between the total packages, whichever lane's is larger. Packages of
    // 0.5200 and 0.5075 give "0.0125", and a left win then reads "<<<< WIN LEFT BY 0.0125
    // SECONDS".
    const float margin = std::abs(Memory::LeftLaneTotalPackage - Memory::RightLaneTotalPackage);
    // Also runs for a no-time race, whose line has no braces: fmt ignores the spare argument and
    // the margin stays out of the text. Only the winner line is formatted again, since braces in a
    // driver's name would be read as placeholders.
    text.winner = fmt::format(fmt::runtime(text.winner), Format(margin, "0.0000"));
    return text;
}

ResultText FouledRace(FoulType foul, bool tied, Lane winner) {
    const auto wording = std::ranges::find(FoulWordings, foul, &FoulWording::foul);
    // Reached by any foul without a row, FoulType::None included, so callers must rule that out
    // first.
    if (wording == std::end(FoulWordings)) {
        throw std::invalid_argument("Did not implement this foul in MultiplayerFoulTextBuilderFactory");
    }
    // A tie returns before the amber check, so it keeps the "Red Lights Worse" sentence even if
    // the loser left before the third amber.
    if (tied) return Word(wording->both, winner);
    // The foul is the loser's, so the start is checked in the lane opposite the winner.
    const bool leftEarly = foul == FoulType::RedLight && Statistics::LeftBefore3rdAmberBulb(Opposite(winner));
    return Word(leftEarly ? BeforeThirdAmber : wording->one, winner);
}

ResultText Qualifying(FoulType foul) {
    switch (foul) {
        case FoulType::RedLight: return {"Qualifying", "DNQ\n\nRed Light Foul"};
        case FoulType::Breakout: return {"Qualifying", "DNQ\n\nET Under 6.0 Index"};
        // Covers a run without a foul as well as the remaining fouls.
        default: return {"Qualifying", "Win / Loss Analysis Not Available For Qualifying"};
    }
}

ResultText ListRace(FoulType foul, Lane lane) {
    // Has to come before the check below, which would throw for a run without a foul.
    if (foul == FoulType::None) return {"", "List Racing"};
    if (!IsSoloFoul(foul)) {
        throw std::invalid_argument("Did not implement this foul in SingleplayerFoulTextBuilderFactoryListRacing");
    }
    // The default for a red light. Only the two solo fouls get this far, so the branches below
    // need no case for anything else.
    std::string reason = "Red Light Foul\n\n";
    if (foul == FoulType::CrossedCenterLine) {
        reason = fmt::format("{} Lane Crossed Center Line\n\n", NameOf(lane));
    } else if (Statistics::LeftBefore3rdAmberBulb(lane)) {
        reason = fmt::format("{} Lane Foul\n\nLeft Before 3rd Amber Bulb\n", NameOf(lane));
    }
    return {SoloFoul.For(lane), reason + "Did Not Qualify For List Racing"};
}

ResultText TestAndTune(FoulType foul, Lane lane) {
    if (foul != FoulType::None) {
        return {Bye.For(lane),
                "Red Light Foul. Using a Delay Box, Decreasing Launch RPM or Increasing Front Tire Diameter Can Be "
                "Used To Slow Vehicle Reaction"};
    }
    // Strictly above the limit: a reaction of 0.15 gets the advice, while one equal to
    // SlowReaction falls through to the neutral text.
    if (Statistics::GetReactionOf(lane) > SlowReaction) {
        return {Bye.For(lane),
                "Slow Reaction Time. Increasing Launch RPM and Decreasing Front Tire Diameter Can Be Used To Improve "
                "Vehicle Reaction"};
    }
    return {Bye.For(lane), "Win / Loss Analysis Not Available For Test and Tune"};
}

ResultText LicenseTest(FoulType foul, License earned) {
    // Unlike the check in ListRace, this one lets FoulType::None through, because a run without a
    // foul is judged by the licence earned.
    if (foul != FoulType::None && !IsSoloFoul(foul)) {
        throw std::invalid_argument("Did not implement this foul in SingleplayerFoulTextBuilderFactoryLicenseTesting");
    }
    const std::string line = "License Testing";
    // Fouls are looked at before the licence, so a red light fails the test whatever `earned`
    // holds.
    if (foul == FoulType::RedLight) return {line, "License Test Failed. Red Light."};
    if (foul == FoulType::CrossedCenterLine) return {line, "License Test Failed.\nCrossed Center Line."};
    if (earned == License::Failed) return {line, "License Test Failed."};
    return {line, fmt::format("License Test Passed. {} License Earned.", WordFor(earned))};
}

}  // namespace kestrune::ResultTexts
