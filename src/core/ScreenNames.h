#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrune {

/// The dealership's pages: pseudo-screens that the main menu draws. Every rule that tells them apart reads these.
namespace DealershipPage {
inline constexpr char AllCars[] = "GarageAllCars";  ///< every model, by its body id
inline constexpr char Categories[] = "GarageNewCarMenu";
inline constexpr char Modern[] = "GarageNewCarModern";
inline constexpr char Trucks[] = "GarageNewCarTrucks";
inline constexpr char RealRacers[] = "GarageNewCarRealRacers";
inline constexpr char HotRods[] = "GarageNewCarHotRods";
inline constexpr char MuscleCars[] = "GarageNewCarMuscleCars";
inline constexpr char Imports[] = "GarageNewCarImports";
inline constexpr char Sales[] = "GarageNewCarSales";
inline constexpr char Classics[] = "GarageNewCarClassics";
inline constexpr char ProModified[] = "GarageNewCarProModified";
inline constexpr char FuelAltereds[] = "GarageNewCarFuelAltereds";
inline constexpr char All[] = "GarageNewCarAll";
}  // namespace DealershipPage

/// The dealership's pages that show the cars of one category.
inline constexpr std::array<std::string_view, 11> DealershipCarPages{
    DealershipPage::Modern,      DealershipPage::Trucks,       DealershipPage::RealRacers, DealershipPage::HotRods,
    DealershipPage::MuscleCars,  DealershipPage::Imports,      DealershipPage::Sales,      DealershipPage::Classics,
    DealershipPage::ProModified, DealershipPage::FuelAltereds, DealershipPage::All};

constexpr bool IsDealershipCarPage(std::string_view screen) {
    return std::ranges::count(DealershipCarPages, screen) > 0;
}

constexpr bool IsDealershipScreen(std::string_view screen) {
    return screen == DealershipPage::AllCars || screen == DealershipPage::Categories || IsDealershipCarPage(screen);
}

/// On these the current car may be one that is only being looked at, so it is not written back to its record.
constexpr bool IsGarageOrDealershipScreen(std::string_view screen) {
    return screen == "GarageMyCar" || screen == "GarageMyCars" || IsDealershipScreen(screen);
}

constexpr bool IsStoreScreen(std::string_view screen) { return screen == "Cash" || screen == "Gold"; }

}  // namespace kestrune
