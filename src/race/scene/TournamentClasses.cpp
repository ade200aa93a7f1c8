/*
 * Holds the fixed table of tournament classes and answers which class, series or car class a mode
 * string stands for. An entry joins a class's names, prizes and texts with pointers to its point
 * counters in `Memory`, so the table is constant while the points it leads to can change. Lookups
 * compare the mode with the names in the table, so a renamed class needs its mode keys renamed
 * too.
 */
#include "race/scene/TournamentClasses.h"

#include "online/lobbies/Grudge.h"

namespace kestrune {
namespace {

using enum TournamentSeries;

// In these three tables index 0 pays nothing, and a later one pays cash or gold but not both. Here
// index 3 gives 500 cash and index 4 gives 25 gold.
constexpr std::array<Prize, 5> Sportsman{{{}, {.cash = 100}, {.cash = 200}, {.cash = 500}, {.gold = 25}}};
constexpr std::array<Prize, 5> Outlaw{{{}, {.cash = 250}, {.cash = 500}, {.cash = 1000}, {.gold = 50}}};
// Gold starts one step earlier than in the other two tables, at index 3.
constexpr std::array<Prize, 5> Premier{{{}, {.cash = 500}, {.cash = 1000}, {.gold = 50}, {.gold = 100}}};

}  // namespace

// clang-format off
constexpr std::array<TournamentClass, 10> TournamentClasses{{
    {"Bracket", "Bracket", "bracket", "BracketPoints", left, 0, &Memory::BracketPoints, &Memory::BracketPointsOld,
     Sportsman,
     {"Bracket", "Bracket Qualifying", "1/4", 100, true},
     {"Bracket", "Bracket", "Bracket", "1/4 Mile Bracket"}},
    {"Index", "Index", "index", "IndexPoints", left, 0, &Memory::IndexPoints, &Memory::IndexPointsOld, Sportsman,
     {"Index", "Index Qualifying", "1/8", 100, true},
     {"6.0 Index", "Index", "Index", "1/8 Mile 6.0 Index"}},
    {"x275", "x275", "x275", "x275Points", left, 3, &Memory::x275Points, &Memory::x275PointsOld, Sportsman,
     {"x275", "x275 Qualifying", "1/8", 250, true},
     {"x275", "x275", "x275", "1/8 Mile Drag Radial"}},
    {"Nitrous X", "NX", "nitrousx", "NitrousXPoints", left, 2, &Memory::NXPoints, &Memory::NXPointsOld, Sportsman,
     {"Nitrous X", "Nitrous X", "1/8", 250, true},
     {"Nitrous X", "N/X", "N/X", "1/8 Mile Nitrous X"}},
    {"Ultra Street", "US", "ultrastreet", "USPoints", left, 1, &Memory::USPoints, &Memory::USPointsOld, Sportsman,
     {"Ultra Street", "Ultra Street", "1/8", 250},
     {"Ultra Street", "U/S", "U/S", "1/8 Mile Ultra Street"}},
    {"No Time", "NT", "notime", "NTPoints", right, 5, &Memory::NTPoints, &Memory::NTPointsOld, Outlaw,
     {"No Time", "No Time Qualifying", "1/4", 500},
     {"No Time", "No Time", "N/T", "1/4 Mile No Time"}},
    {"ODR", "ODR", "odr", "ODRPoints", right, 4, &Memory::ODRPoints, &Memory::ODRPointsOld, Outlaw,
     {"Outlaw Drag Radial", "Outlaw Drag Radial", "1/8", 500},
     {"Outlaw Drag Radial", "ODR", "ODR", "1/8 Outlaw Drag Radial"}},
    {"OPM", "OPM", "opm", "OPMPoints", right, 6, &Memory::OPMPoints, &Memory::OPMPointsOld, Premier,
     {"Outlaw Pro Mod", "Outlaw Pro Mod", "1/8", 1000},
     {"Outlaw Pro Mod", "OPM", "OPM", "1/8 Mile Outlaw Pro Mod"}},
    {"IPM", "IPM", "ipm", "IPMPoints", right, 7, &Memory::IPMPoints, &Memory::IPMPointsOld, Premier,
     {"Insane Pro Mod", "Insane Pro Mod", "1/4", 1000},
     {"Insane Pro Mod", "IPM", "IPM", "1/4 Mile Insane Pro Mod"}},
    {"RvW", "RvW", "rvw", "RvWPoints", right, 8, &Memory::RvWPoints, &Memory::RvWPointsOld, Premier,
     {"Radial vs World", "Radial vs World", "1/8", 1000},
     {"Radial vs World", "RvW", "RvW", "1/8 Mile Radial vs World"}},
}};
// clang-format on

const TournamentClass* TournamentClassOf(std::string_view mode) {
    for (const TournamentClass& entry : TournamentClasses) {
        // The match is case-sensitive and must start at the first character, and what follows the
        // name has to fit as well. "Nitrous X Race" leaves " Race" and is found; "ODR" alone
        // leaves nothing and ends in null.
        if (!mode.starts_with(entry.name)) continue;
        const std::string_view stage = mode.substr(entry.name.size());
        // The address is that of the table's own element, which `IndexOf` needs for its
        // subtraction; a copy of the entry would not do there.
        if (stage == " Qualifying" || stage == " Race") return &entry;
    }
    return nullptr;
}

SeriesState& SeriesOfRound(std::string_view mode) {
    // The mode is turned into a tournament key, the key into a series, and the series into its
    // state. The caller gets a reference, so what it writes changes that state.
    return Memory::Series(Memory::TournamentKey2Series(Memory::GetTournamentKey(mode)));
}

int RequiredRacingClass() {
    // "x275 Race" gives 3, while "Bracket Race" gives 0 because it takes any car. A screen that is
    // neither a tournament nor a battle also gives 0, so 0 does not tell these cases apart.
    if (const TournamentClass* official = TournamentClassOf(Memory::GameSubScreen)) return official->racingClass;
    return Memory::GameSubScreen == "Battle" ? Grudge::ClassOf(Grudge::TypeOf(Memory::BattleSetup)) : 0;
}

}  // namespace kestrune
