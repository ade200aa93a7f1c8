#pragma once

#include <string>

#include "carbuild/PartPurchase.h"
#include "carbuild/VData.h"
#include "platform/base/JsonFwd.h"

namespace kestrune {

/// A confirmed `Memory::PurchaseItem`, with the rules for what it gives and what the purchase log calls it.
struct PartOrder {
    std::string before;  ///< the build at the press
    std::string after;   ///< that build with the bought digits; empty where the kind says it all
    ExtendedVehicleID extended;
    PurchasePayload payload;
    std::string addersBefore;  ///< the car's adder flags at the press

    bool BuysCar() const { return payload.kind == PurchaseKind::Car || payload.kind == PurchaseKind::PremiumCar; }
    bool UnlocksPaint() const;
    /// The fuel that the player goes on with, if the purchase decides it.
    std::optional<int> NewFuel() const;

    /// Writes only the bought digits and flags.
    void FitTo(VData& car) const;
    VData NewCar() const;
    /// The first keys of the purchase log.
    Json Description() const;
};

}  // namespace kestrune
