#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrune {

/// The dealership's pages that show the cars of one category.
inline constexpr std::array<std::string_view, 11> DealershipCarPages{
    "GarageNewCarModern",      "GarageNewCarTrucks",       "GarageNewCarRealRacers", "GarageNewCarHotRods",
    "GarageNewCarMuscleCars",  "GarageNewCarImports",      "GarageNewCarSales",      "GarageNewCarClassics",
    "GarageNewCarProModified", "GarageNewCarFuelAltereds", "GarageNewCarAll"};

constexpr bool IsDealershipCarPage(std::string_view screen) {
    return std::ranges::count(DealershipCarPages, screen) > 0;
}

constexpr bool IsDealershipScreen(std::string_view screen) {
    return screen == "GarageAllCars" || screen == "GarageNewCarMenu" || IsDealershipCarPage(screen);
}

/// On these the current car may be one that is only being looked at, so it is not written back to its record.
constexpr bool IsGarageOrDealershipScreen(std::string_view screen) {
    return screen == "GarageMyCar" || screen == "GarageMyCars" || IsDealershipScreen(screen);
}

constexpr bool IsStoreScreen(std::string_view screen) { return screen == "Cash" || screen == "Gold"; }

}  // namespace kestrune
