#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "carbuild/ExtendedVehicleID.h"

namespace kestrune {

/// What `Memory::PurchaseItem` is asked to buy.
enum class PurchaseKind {
    Build = 0,  ///< the digits in which `purchaseID` differs, named after the first of them

    // These take the new build in `purchaseID` too, and the page's entry in `level`.
    Transmission = 4,      ///< level 1-9; the level's rpm chips come with it
    CrateEngine = 8,       ///< page 1-6; its flag comes with it, and the power adder is removed
    EngineInternals = 19,  ///< entry 1-12

    // These need nothing but their kind: see AdderKits.h.
    SingleTurboCrate = 11,
    TwinTurboCrate = 14,
    NitrousPlate = 22,
    RootsBlower = 25,
    SingleTurbo = 28,
    NitrousFogger = 31,
    MultiStageNitrous = 32,
    ScrewBlower = 34,
    TwinTurbo = 37,
    CrankSupercharger = 40,
    RootsBlowerCrate = 50,
    ScrewBlowerCrate = 53,
    BeltSupercharger = 56,

    // The dealership's car on show. Its paint, plate, condition and premium items are taken at the press.
    Car = 42,
    PremiumCar = 47,
};

/// The kinds of premium items that can come with a dealership car.
enum class EPremiumItem {
    SpecialtyWheels,
    PremiumHoods,
    PremiumWings,
    PremiumTextures,
    PremiumAccessories,
    PremiumExhausts
};

/// A dealership car as it was on show.
struct CarOffer {
    std::string paint;
    std::string plate;
    std::string condition;
    std::map<EPremiumItem, PremiumBits> premiumItems;
};

/// What comes with a gold purchase besides the build's digits. Of the strings, only digits higher than the car's own
/// are taken, so nothing that it has gained meanwhile is lost.
struct PurchasePayload {
    PurchaseKind kind = PurchaseKind::Build;
    int level = 0;

    std::optional<int> partIndex;  ///< the page's new selection; for fuel, the level bought
    std::string premiumWheels;
    std::string powerAdder;
    std::string partsInventory;
    /// For a crate engine, the fuel that it needs. For a build, the level in use, which a higher `partIndex` replaces.
    std::optional<int> fuel;
    /// Runs after the part is fitted, if the menu scene is up. Wrap it in the page's `WhileAlive`.
    std::function<void()> onBought;

    std::optional<CarOffer> car;  ///< filled by PurchaseItem
};

}  // namespace kestrune
