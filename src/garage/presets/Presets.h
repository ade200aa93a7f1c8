#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "carbuild/ExtendedVehicleID.h"

namespace kestrune {

/// The values of `MainMenu::Condition`.
namespace SaleCondition {
inline constexpr char Builder[] = "Builder", Restored[] = "Restored", TurnKey[] = "Turn Key";
}

/// A model as the dealership sells it in one condition.
struct Preset {
    std::string build, paint;
    ExtendedVehicleID extended;
    int premiumTexture = 0;  ///< comes with the car; 0 for none
};

/// From assets/cars/presets.json. Nothing for a real racer, an unknown model or an unknown condition.
std::optional<Preset> FindPreset(int model, std::string_view condition);

/// Such as "482-KTW". Letters that would spell a rude word are drawn again.
std::string RandomPlate();
/// The same for the model on show, which writes "ABC" in place of that word.
std::string PreviewPlate();
using PlateDraw = std::string (*)();

/// Makes that model, in `MainMenu::Condition` and with the option picked on its card, the current car, with a plate of
/// that drawing unless the model has one of its own.
void InstallDealershipCar(int model, PlateDraw plate = PreviewPlate);

/// Whether the option on a racer's card decides what is shown, where for other models the condition does.
constexpr bool FollowsOption(int model) { return model == 69 || model == 70 || model == 82; }

}  // namespace kestrune
