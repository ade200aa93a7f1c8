#pragma once

#include <functional>
#include <string>

#include "carbuild/GoldItem.h"
#include "core/Memory.h"
#include "platform/gui/Gui.h"

// Hoods, wings and accessories that are bought singly, for one car and for good.
namespace kestrune::Premium {

struct Kind {
    GoldItemPurchase item;
    PremiumBits& owned;  ///< by the current car
    int firstID;
    bool leadsToStore = false;  ///< short of gold, the page says "Add Gold"; otherwise it shows no gold price

    bool Owns(int id) const { return OwnsPremiumPart(owned, firstID, id); }
};

inline constexpr Kind Hoods{GoldItemPurchase::PremiumHood, Memory::PremiumHoods, FirstPremiumID::Hood, true};
inline constexpr Kind Wings{GoldItemPurchase::PremiumWing, Memory::PremiumWings, FirstPremiumID::Wing};
inline constexpr Kind Accessories{GoldItemPurchase::Accessory, Memory::PremiumAccessories, FirstPremiumID::Accessory};

/// A part, and the current car as it would be with it.
struct Part {
    const Kind& kind;
    int id;
    std::string build = Memory::VehicleID;
    ExtendedVehicleID extended = Memory::VehicleExtendedID;

    /// Makes it so, for free.
    void Fit() const;
};

/// "Premium Hood Style 1", for the words before the number.
std::string NameOf(const Part& part, std::string_view words);

/// The two prices and their buttons. `onBought` runs once the part is fitted, which after gold is some time later.
void DrawOffer(Gui& gui, const Part& part, const std::function<void()>& onBought);

/// "Installed" or "Install" for a part that the car owns. True when it was fitted.
bool DrawOwned(Gui& gui, const Part& part, bool installed);

}  // namespace kestrune::Premium
