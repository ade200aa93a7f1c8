#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// A dealership car's price in gold. It is on sale while the two prices differ.
struct VehicleGoldPrice {
    int ID = 0;  ///< the body
    int DefaultPrice = 0;
    int CurrentPrice = 0;
};

struct VehiclePrice {
    static std::vector<VehicleGoldPrice> VehicleGoldPrices;

    /// What the car sells for, in cash.
    static int DetermineVehiclePrice(std::string_view vehicleID);

    /// Replaces the price list from the title data; a missing or unreadable value gives the default list.
    static void GetVehicleGoldPrices(const std::optional<std::string>& jsonPrices);
    static void LoadDefaultPrices();
    /// Rebuilds `MainMenu::NewCarSales`.
    static void LoadVehicleSales();
};

}  // namespace kestrune
