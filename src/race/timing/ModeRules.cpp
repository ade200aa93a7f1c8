/*
 * Works out the rules of a race mode from constant tables and the settings that the player or the
 * host has chosen. RulesOf is the way in: it sends "Battle" to the grudge classes and "Custom
 * Race" to the host's room parameters, and looks up any other key in the mode table. The result is
 * a fresh value on each call, so it follows Memory and the host's parameters as they change. Its
 * texts are views of string literals and stay valid after the call.
 */
#include "race/timing/ModeRules.h"

#include <algorithm>

#include "online/lobbies/Grudge.h"
#include "tournaments/RaceCustomWarzone.h"

namespace kestrune {
namespace {

using enum ModeRules::Trait;
using enum TreeType;
constexpr Distance Quarter = Distance::QuarterMile;
constexpr Distance Eighth = Distance::EighthMile;
// A full bracket race. "StreetTournament" spells its traits out instead, because it has the
// breakout and the dial-ins but not the dial heading.
constexpr unsigned Bracket = Breakout | DialIns | DialHeading;

// The columns follow the fields of ModeRules: key, distance, tree, traits, tree heading, slip
// title. Texts left out at the end of a row are empty. Keys are matched whole, so "Bracket" and
// "Bracket Race" are separate rows, and a key has to be unique because the search stops at the
// first match.
constexpr ModeRules Modes[] = {
    {"TandT", Quarter, Sportsman, 0, "Test & Tune"},
    {"Computer", Quarter, Sportsman, Bracket},
    {"License", Quarter, Sportsman, 0, "License"},

    {"StreetTournament", Quarter, Sportsman, Breakout | DialIns | NoTransBrake | CityReplay},
    {"ProTournament", Quarter, Sportsman, Bracket | NoTransBrake},
    {"SuperProTournament", Quarter, Sportsman, Bracket},
    {"RadialTournament", Quarter, Sportsman, CityReplay, "", "Drag Radial Tournament!"},
    {"OutlawTournament", Quarter, Sportsman, CityReplay, "", "Outlaw 10.5\" Slicks Tournament!"},
    {"QuickTournament", Quarter, Pro, 0, "Heads Up", "Quick 16 Tournament!"},

    {"Bracket", Quarter, Sportsman, Bracket},
    {"BigWheelRacing", Quarter, Pro, Wagers | CityReplay, "Heads Up"},
    {"HeadsUp", Quarter, Pro, 0, "Heads Up", "Heads Up Racing"},
    {"ProHeadsUp", Quarter, Sportsman, CityReplay, "", "Drag Radial Racing"},
    {"Index", Quarter, Pro, Breakout | DialHeading},

    {"Bracket Qualifying", Quarter, Sportsman, 0, "Qualifier"},
    {"Bracket Race", Quarter, Sportsman, Bracket},
    {"Index Qualifying", Eighth, Pro, 0, "Qualifier"},
    {"Index Race", Eighth, Pro, Breakout | DialHeading},
    {"x275 Qualifying", Eighth, Pro, 0, "Qualifier", "x275 Qualifying"},
    {"x275 Race", Eighth, Pro, 0, "[x275]", "x275 Tournament"},
    {"Nitrous X Qualifying", Eighth, Pro, 0, "Qualifier", "Nitrous X Qualifying"},
    {"Nitrous X Race", Eighth, Pro, 0, "[N/X]", "Nitrous X Tournament"},
    {"Ultra Street Qualifying", Eighth, Pro, 0, "Qualifier", "Ultra Street Qualifying"},
    {"Ultra Street Race", Eighth, Pro, 0, "[U/S]", "Ultra Street Tournament"},
    {"No Time Qualifying", Eighth, Pro, HiddenTimes, "Qualifier", "No Time Qualifying"},
    {"No Time Race", Eighth, Pro, HiddenTimes, "[N/T]", "No Time Tournament"},
    {"ODR Qualifying", Eighth, Pro, 0, "Qualifier", "Outlaw Drag Radial Qualifying"},
    {"ODR Race", Eighth, Pro, 0, "[ODR]", "Outlaw Drag Radial Tournament"},
    {"OPM Qualifying", Eighth, Pro, 0, "Qualifier", "Outlaw Pro Mod Qualifying"},
    {"OPM Race", Eighth, Pro, 0, "[OPM]", "Outlaw Pro Mod Tournament"},
    {"IPM Qualifying", Quarter, Pro, 0, "Qualifier", "Insane Pro Mod Qualifying"},
    {"IPM Race", Quarter, Pro, 0, "[IPM]", "Insane Pro Mod Tournament"},
    {"RvW Qualifying", Eighth, Pro, 0, "Qualifier", "Radial vs World Qualifying"},
    {"RvW Race", Eighth, Pro, 0, "[RvW]", "Radial vs World Tournament"},
};

// HostsChoice leaves the distance to the length field of the battle setup. The other two ignore
// that field.
enum class GrudgeLength { Eighth, Quarter, HostsChoice };

struct GrudgeClass {
    char code;
    std::string_view name;
    GrudgeLength length;
    TreeType tree;
    unsigned traits;
    std::string_view treeHeading;
    std::string_view slipTitle = "Battle Of The Boards";
};

// Stands in for a class code without a row, so that a lookup always has a class to refer to.
constexpr GrudgeClass UnknownGrudgeClass{'?', "Unknown Grudge Race", GrudgeLength::Eighth, Pro, 0, "Pro Tree"};
constexpr GrudgeClass GrudgeClasses[] = {
    {'0', "Grudge Bracket", GrudgeLength::HostsChoice, Sportsman, Bracket, ""},
    {'1', "Grudge Heads Up", GrudgeLength::HostsChoice, Pro, 0, "Pro Tree"},
    {'2', "Grudge Ultra Street", GrudgeLength::Eighth, Pro, 0, "[U/S]", "Ultra Street [U/S]"},
    {'3', "Grudge Nitrous X", GrudgeLength::Eighth, Pro, 0, "[N/X]", "Nitrous X [N/X]"},
    {'4', "Grudge x275 Drag Radial", GrudgeLength::Eighth, Pro, 0, "x275", "x275"},
    {'5', "Grudge Outlaw Drag Radial", GrudgeLength::Eighth, Pro, 0, "[ODR]", "Outlaw Drag Radial [ODR]"},
    {'6', "Grudge No Time", GrudgeLength::HostsChoice, Pro, HiddenTimes, "[N/T]", "No Time [N/T]"},
    {'7', "Grudge Outlaw Pro Mod", GrudgeLength::Eighth, Pro, 0, "[OPM]", "Outlaw Pro Mod [OPM]"},
    {'8', "Grudge Insane Pro Mod", GrudgeLength::Quarter, Pro, 0, "[IPM]", "Insane Pro Mod [IPM]"},
    {'9', "Grudge Radial vs World", GrudgeLength::Eighth, Pro, 0, "[RvW]", "Radial vs World [RvW]"},
    {'A', "Grudge 6.0 Index", GrudgeLength::Eighth, Pro, Breakout, "6.0 Index"},
    {'B', "Grudge 8.50 Index", GrudgeLength::Quarter, Pro, Breakout, "8.50 Index"},
    {'C', "Grudge Instant Green", GrudgeLength::HostsChoice, InstantGreen, 0, "Instant Green", "Instant Green"},
    {'D', "Grudge Instant Green No Time", GrudgeLength::HostsChoice, InstantGreen, HiddenTimes, "Instant Green",
     "Instant Green N/T"},
};

// The reference is to a constant of this file, whichever branch is taken, so callers may keep it.
const GrudgeClass& GrudgeClassOf(std::string_view setup) {
    const auto found = std::ranges::find(GrudgeClasses, Grudge::TypeOf(setup), &GrudgeClass::code);
    return found == std::end(GrudgeClasses) ? UnknownGrudgeClass : *found;
}

// Reads the host's parameters anew on each call. The slip title is left empty.
ModeRules CustomRaceRules() {
    const RaceRoomParameters& host = RaceCustomWarzone::hostRaceParameters;
    const TreeType tree = host.lobbyOptions.Tree();
    const RaceType type = host.restrictions.TypeOfRace();
    // Heads up has neither breakout nor dial-ins, and bracket has both. Any other type gets the
    // breakout alone, so CanBreakout is true for it while HasDialin is false.
    const unsigned traits = type == RaceType::HeadsUp ? 0u : type == RaceType::Bracket ? Bracket : Breakout;
    // A tree that is neither sportsman nor instant green becomes a pro tree. The street replay is
    // added whatever the type.
    return {"Custom Race", host.lobbyOptions.RaceDistance(), tree == Sportsman || tree == InstantGreen ? tree : Pro,
            traits | CityReplay, "Heads Up"};
}

}  // namespace

ModeRules GrudgeRulesOf(std::string_view setup) {
    const GrudgeClass& grudge = GrudgeClassOf(setup);
    // Counts only for a HostsChoice class. Code '1' with length "1" runs the quarter mile and with
    // any other text the eighth, while '8' is a quarter-mile class and '2' an eighth-mile class
    // whatever the field says.
    const bool hostChoseQuarter = Grudge::Length.Text(setup) == "1";
    const bool quarter =
        grudge.length == GrudgeLength::Quarter || (grudge.length == GrudgeLength::HostsChoice && hostChoseQuarter);
    // Only the track text "0" turns the street replay off. Any other text, an empty one too,
    // leaves it on.
    const unsigned replay = Grudge::Track.Text(setup) == "0" ? 0u : CityReplay;
    // The key is "Battle" for every class, so the class can't be told from the rules;
    // GrudgeClassName gives its name. Wagers are added here and not in the class rows.
    return {"Battle",           quarter ? Quarter : Eighth,
            grudge.tree,        grudge.traits | Wagers | replay,
            grudge.treeHeading, grudge.slipTitle};
}

// "Battle" and "Custom Race" must be caught before the search: they have no row in the table and
// would come out as an unknown mode.
ModeRules RulesOf(std::string_view mode) {
    if (mode == "Battle") return GrudgeRulesOf(Memory::BattleSetup);
    if (mode == "Custom Race") return CustomRaceRules();
    const auto found = std::ranges::find(Modes, mode, &ModeRules::key);
    if (found == std::end(Modes)) return {.traits = CityReplay};

    // A copy, because the row is constant and the choices below belong to this call only.
    ModeRules rules = *found;
    if (mode == "TandT") {
        rules.distance = Memory::testTuneDistance;
        rules.tree = Memory::TreeIndex;
        if (Memory::ListRacing) rules.treeHeading = "List Race";
    }
    // Instant green is the one choice that replaces this mode's pro tree. Any other value of
    // TreeIndex is ignored here, whereas "TandT" takes it as it is.
    if (mode == "BigWheelRacing" && Memory::TreeIndex == InstantGreen) rules.tree = InstantGreen;
    return rules;
}

std::string_view GrudgeClassName() { return GrudgeClassOf(Memory::BattleSetup).name; }

}  // namespace kestrune
