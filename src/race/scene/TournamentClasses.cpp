#include "race/scene/TournamentClasses.h"

#include "race/timing/ModeRules.h"

namespace kestrune {
namespace {

using enum TournamentSeries;

constexpr std::array<Prize, 5> Sportsman{{{}, {.cash = 100}, {.cash = 200}, {.cash = 500}, {.gold = 25}}};
constexpr std::array<Prize, 5> Outlaw{{{}, {.cash = 250}, {.cash = 500}, {.cash = 1000}, {.gold = 50}}};
constexpr std::array<Prize, 5> Premier{{{}, {.cash = 500}, {.cash = 1000}, {.gold = 50}, {.gold = 100}}};

}  // namespace

constexpr std::array<TournamentClass, 10> TournamentClasses{{
    {"Bracket", "Bracket", "bracket", "BracketPoints", left, 0, &Memory::BracketPoints, Sportsman},
    {"Index", "Index", "index", "IndexPoints", left, 0, &Memory::IndexPoints, Sportsman},
    {"x275", "x275", "x275", "x275Points", left, 3, &Memory::x275Points, Sportsman},
    {"Nitrous X", "NX", "nitrousx", "NitrousXPoints", left, 2, &Memory::NXPoints, Sportsman},
    {"Ultra Street", "US", "ultrastreet", "USPoints", left, 1, &Memory::USPoints, Sportsman},
    {"No Time", "NT", "notime", "NTPoints", right, 5, &Memory::NTPoints, Outlaw},
    {"ODR", "ODR", "odr", "ODRPoints", right, 4, &Memory::ODRPoints, Outlaw},
    {"OPM", "OPM", "opm", "OPMPoints", right, 6, &Memory::OPMPoints, Premier},
    {"IPM", "IPM", "ipm", "IPMPoints", right, 7, &Memory::IPMPoints, Premier},
    {"RvW", "RvW", "rvw", "RvWPoints", right, 8, &Memory::RvWPoints, Premier},
}};

const TournamentClass* TournamentClassOf(std::string_view mode) {
    for (const TournamentClass& entry : TournamentClasses) {
        if (!mode.starts_with(entry.name)) continue;
        const std::string_view stage = mode.substr(entry.name.size());
        if (stage == " Qualifying" || stage == " Race") return &entry;
    }
    return nullptr;
}

SeriesState& SeriesOfRound(std::string_view mode) {
    return Memory::Series(Memory::TournamentKey2Series(Memory::GetTournamentKey(mode)));
}

int RequiredRacingClass() {
    if (const TournamentClass* official = TournamentClassOf(Memory::GameSubScreen)) return official->racingClass;
    const char code = GrudgeSetting(GrudgeField::Class);
    return Memory::GameSubScreen == "Battle" && code >= '2' && code <= '9' ? code - '1' : 0;
}

}  // namespace kestrune
