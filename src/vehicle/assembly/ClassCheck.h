#pragma once

#include <string_view>

// The inspection that every car with doors gets as it is built. Its rules differ a little from those of the tech cards.
namespace kestrune {

enum class RuleSet { OwnClass, Tournament, Grudge };

struct ClassCheck {
    int raceClass = 0;  ///< 1 to 8, or 0 for no check
    RuleSet rules = RuleSet::OwnClass;

    bool operator==(const ClassCheck&) const = default;
};

struct InspectedCar {
    std::string_view build;
    bool steel = true;         ///< else a pro mod
    int statedHorsepower = 0;  ///< the engine's alone, as the header shows it
    int dynoHorsepower = 0;    ///< with the car's weight and tune
};

/// A race for another class than the car's own checks that one.
ClassCheck ChooseClassCheck(std::string_view mode, std::string_view battleSetup, int ownClass);
bool Passes(const ClassCheck& check, const InspectedCar& car);
/// What the windows say; empty for no class.
std::string_view ClassSticker(int raceClass);

}  // namespace kestrune
