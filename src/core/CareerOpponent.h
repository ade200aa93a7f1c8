#pragma once

#include <array>
#include <string_view>

namespace kestrune {

/// The computer drivers of the career tournaments. The last one stands in for any unknown name.
enum class CareerOpponent {
    TheKid,
    BigHead,
    DustyRhoda,
    LugnutLou,
    MamaTorque,
    SlickVic,
    Redline,
    JunkyardJune,
    DocPiston,
    TinyTank,
    NitroNell,
    OldSmokey,
    Holeshot,
    CopperJack,
    MidnightMae,
    GearboxGus,
    Sidewinder,
    PennyLanes,
    DeaconBlue,
    RustyValve,
    SugarRush,
    TwoStepTess,
    Ironside,
    LuckyLuz,
    TheCloser,
};

/// Their display names, by value. Each also names the driver's card.
inline constexpr std::array<std::string_view, 25> CareerOpponentNames{
    "The Kid",       "Big Head",    "Dusty Rhoda", "Lugnut Lou",  "Mama Torque", "Slick Vic",   "Redline",
    "Junkyard June", "Doc Piston",  "Tiny Tank",   "Nitro Nell",  "Old Smokey",  "Holeshot",    "Copper Jack",
    "Midnight Mae",  "Gearbox Gus", "Sidewinder",  "Penny Lanes", "Deacon Blue", "Rusty Valve", "Sugar Rush",
    "Two Step Tess", "Ironside",    "Lucky Luz",   "The Closer",
};

constexpr std::string_view NameOf(CareerOpponent opponent) {
    return CareerOpponentNames[static_cast<size_t>(opponent)];
}

}  // namespace kestrune
