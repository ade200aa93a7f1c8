/*
 * Answers single questions about a race mode, either from the traits that RulesOf works out or
 * from words in the mode's key. The key forms serve the race being driven, and the RoomType forms
 * a watched one. The Run functions join the two for whatever is on screen. Nothing is cached, so
 * each answer follows the current settings.
 */
#include "race/timing/Options.h"

#include "online/rooms/LobbyViewableParameters.h"
#include "platform/base/Strings.h"
#include "race/timing/ModeRules.h"

namespace kestrune::Options {

// The type is written with its namespace because this function's name hides it here.
kestrune::Distance Distance(std::string_view mode) {
    const ModeRules rules = RulesOf(mode);
    // In these two modes the quarter mile is a choice and not a fixed rule, so it must not outrank
    // the watched grudge race. A spectator of one gets its distance in "TandT", but the quarter
    // mile in "Bracket".
    const bool alwaysQuarter =
        rules.distance == kestrune::Distance::QuarterMile && mode != "TandT" && mode != "Custom Race";
    const bool watchesGrudge = Memory::isSpectating && Memory::raceTypeSelectionLegacy == "K";
    return watchesGrudge && !alwaysQuarter ? RulesOf("Battle").distance : rules.distance;
}

kestrune::Distance Distance(RoomType watched) {
    switch (watched) {
        case RoomType::Bracket:
        case RoomType::BigWheel:
        case RoomType::HeadsUp:
        case RoomType::Index: return kestrune::Distance::QuarterMile;
        case RoomType::Grudge: return RulesOf("Battle").distance;
        case RoomType::CustomWarzone: return RulesOf("Custom Race").distance;
        default: return kestrune::Distance::EighthMile;
    }
}

// Looks at isSpectating alone, unlike the two queries below, which also leave out the solo modes.
kestrune::Distance DistanceOfRun() { return Memory::isSpectating ? Distance(Memory::raceTypeSelection) : Distance(); }

namespace {
bool Watches() { return Memory::isSpectating && !OnlyOneRacer(); }
}  // namespace

// The watched room can only add the rule: when the spectator's own mode has it, the answer is yes
// whatever he watches.
bool RunCanBreakout() { return CanBreakout() || (Watches() && CanBreakout(Memory::raceTypeSelection)); }

bool RunHidesOpponentsTime() {
    return HidesOpponentsTime() || (Watches() && HidesOpponentsTime(Memory::raceTypeSelection));
}

bool CanBreakout(std::string_view mode) { return RulesOf(mode).Has(ModeRules::Breakout); }

bool CanBreakout(RoomType watched) {
    if (watched == RoomType::CustomWarzone) return CanBreakout("Custom Race");
    return watched == RoomType::Bracket || watched == RoomType::Index;
}

bool HasDialin(std::string_view mode) { return RulesOf(mode).Has(ModeRules::DialIns); }

bool HidesOpponentsTime(std::string_view mode) { return RulesOf(mode).Has(ModeRules::HiddenTimes); }

bool HidesOpponentsTime(RoomType watched) {
    return watched == RoomType::BigWheel || (watched == RoomType::Grudge && HidesOpponentsTime("Battle"));
}

bool IsProTree(std::string_view mode) { return RulesOf(mode).tree == TreeType::Pro || IsInstantGreenTree(mode); }
bool IsInstantGreenTree(std::string_view mode) { return RulesOf(mode).tree == TreeType::InstantGreen; }
bool DoesRaceHaveCustomWagers(std::string_view mode) { return RulesOf(mode).Has(ModeRules::Wagers); }
bool GamemodeAllowsTransBrake(std::string_view mode) { return !RulesOf(mode).Has(ModeRules::NoTransBrake); }

bool OnlyOneRacer(std::string_view mode) { return IsQualifying(mode) || mode == "TandT" || mode == "License"; }
// Defined by what is left over, so a key that names no mode counts as multiplayer too.
bool IsMultiplayer(std::string_view mode) { return !OnlyOneRacer(mode) && !HasComputerOpponent(mode); }
bool IsCareerMode(std::string_view mode) { return Contains(mode, "Tournament"); }
bool IsQualifying(std::string_view mode) { return Contains(mode, "Qualifying"); }
// A plain search for the word: "Index Race" and "Custom Race" match, but "BigWheelRacing" doesn't,
// since "Racing" lacks the "e".
bool IsTournamentRound(std::string_view mode) { return Contains(mode, "Race"); }
bool HasComputerOpponent(std::string_view mode) { return mode == "Computer" || IsCareerMode(mode); }

// An empty setup gives an empty string and doesn't throw.
std::string GetGrudgeRaceType() { return Memory::BattleSetup.substr(0, 1); }
std::string GetGrudgeRaceName() { return std::string(GrudgeClassName()); }

}  // namespace kestrune::Options
