/*
 * Works out what a car sells for in cash, and keeps the dealership's gold prices and sales list.
 * The cash value starts from a fixed sum, less a deduction for some bodies, and a walk over one
 * table adds an amount for each part by the digit that the build holds for it. The gold prices
 * start as defaults and can be replaced from JSON. The sales list is derived from them and from
 * `RealRacerUtil::RealRacerPrices`, so `LoadVehicleSales` has to run again after either changes.
 */
#include "carbuild/VehiclePrice.h"

#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "store/RealRacerUtil.h"

namespace kestrune {
namespace {

constexpr int StockCarValue = 7000;
constexpr int CheapBodyDeduction = 1000;
constexpr int LastBody = 100;
constexpr int DefaultGoldPrice = 100;

/// What a part adds to the car's value at level 1, 2, 3 and so on.
struct PartValue {
    Field digit;
    // Levels that a row leaves out hold zero: the chassis row lists three, so level 3 adds 7500
    // and level 4 would add nothing.
    std::array<int, 9> byLevel;
};

constexpr std::array<int, 9> AnyLevel(int value) {
    return {value, value, value, value, value, value, value, value, value};
}

// One row a part, in the order in which they are added up.
constexpr PartValue AddPaintPrice{Build::PaintFinish, AnyLevel(1000)};
constexpr PartValue AddBodyModPrice{Build::RideHeight, AnyLevel(500)};
constexpr PartValue AddWeightReductionPrice{Build::WeightReduction, AnyLevel(500)};
constexpr PartValue AddWingPrice{Build::Wing, AnyLevel(150)};
constexpr PartValue AddWheelieBarPrice{Build::WheelieBars, AnyLevel(250)};
constexpr PartValue AddChassisPrice{Build::RollCage, {500, 750, 7500}};
// Only the last digit of the rear wheel's field counts here, and any level from 1 up adds the same
// 250.
constexpr PartValue AddWheelPrice{{Build::RearWheel.End() - 1}, AnyLevel(250)};
constexpr PartValue AddBrakePrice{Build::Brakes, {200, 400, 800, 1050, 1300}};
constexpr PartValue AddHoodPrice{Build::Hood, {0, 75, 150, 250, 350}};
constexpr PartValue AddRearEndPrice{Build::RearSuspension, {200, 750, 1500}};
constexpr PartValue AddTransmissionPrice{Build::Transmission, {150, 200, 350, 450, 500, 600, 700, 800, 1000}};
constexpr PartValue AddShocksPrice{Build::RearShocks, {100, 200, 300, 400, 500, 600}};
constexpr PartValue AddRearGearPrice{Build::RearGear, {100, 200, 300, 1000, 1100, 1200, 1300, 1400, 1500}};
constexpr PartValue AddBlockPrice{Build::EngineBlock, {750, 1500, 2250}};
constexpr PartValue AddCrankPrice{Build::Crankshaft, {100, 400, 800}};
constexpr PartValue AddRodsPrice{Build::ConnectingRods, {100, 200, 300}};
constexpr PartValue AddPistonsPrice{Build::Pistons, {100, 200, 500}};
constexpr PartValue AddValvetrainPrice{Build::Valvetrain, {200, 400, 800}};
constexpr PartValue AddHeadsPrice{Build::CylinderHeads, {150, 800, 1500}};
constexpr PartValue AddDistPrice{Build::Ignition, {50, 150, 300}};
constexpr PartValue AddInductionPrice{Build::Intake, {150, 250, 500, 750, 1500}};
constexpr PartValue AddExhaustPrice{Build::Exhaust, {100, 150, 350, 350}};
constexpr PartValue AddBoostPrice{Build::PowerAdder, {500, 1000, 2000, 3000, 2000, 3000}};
constexpr PartValue AddTimingSystemPrice{Build::Electronics, {100, 200, 300}};

// The sum runs over this table alone, so a row defined above counts only once it is listed here.
constexpr PartValue PartValues[] = {
    AddPaintPrice,        AddBodyModPrice, AddWeightReductionPrice, AddWingPrice,         AddWheelieBarPrice,
    AddChassisPrice,      AddWheelPrice,   AddBrakePrice,           AddHoodPrice,         AddRearEndPrice,
    AddTransmissionPrice, AddShocksPrice,  AddRearGearPrice,        AddBlockPrice,        AddCrankPrice,
    AddRodsPrice,         AddPistonsPrice, AddValvetrainPrice,      AddHeadsPrice,        AddDistPrice,
    AddInductionPrice,    AddExhaustPrice, AddBoostPrice,           AddTimingSystemPrice,
};

/// A few bodies are worth less as they stand. The digits are read as they are, so an installed build, which carries the
/// marker in their place, takes no deduction.
int AddBaseVehiclePrice(std::string_view vehicleID) {
    const int body = Build::Body.Read(vehicleID);
    const bool cheapBody = body == 16 || body == 42 || (body >= 52 && body <= 59);
    return cheapBody ? -CheapBodyDeduction : 0;
}

std::vector<VehicleGoldPrice> DefaultPrices() {
    std::vector<VehicleGoldPrice> prices;
    // Both prices are equal, so none of these entries counts as a sale.
    for (int body = 1; body <= LastBody; ++body)
        if (!Memory::IsRealRacer(body)) prices.push_back({body, DefaultGoldPrice, DefaultGoldPrice});
    return prices;
}

std::optional<std::vector<VehicleGoldPrice>> ParsePrices(std::string_view text) {
    const auto list = ParseJson(text);
    if (!list || !list->is_array()) return std::nullopt;
    std::vector<VehicleGoldPrice> prices;
    for (const Json& entry : *list) {
        const auto id = Read<int>(entry, "ID"), normal = Read<int>(entry, "DefaultPrice"),
                   now = Read<int>(entry, "CurrentPrice");
        // One entry without all three numbers rejects the whole list, so a partly read list never
        // replaces the prices. An empty array passes and gives an empty list.
        if (!id || !normal || !now) return std::nullopt;
        prices.push_back({*id, *normal, *now});
    }
    return prices;
}

template <class Price>
void AddSales(const std::vector<Price>& prices) {
    // Only a difference is tested, so a price above the default is listed too.
    for (const Price& price : prices)
        if (price.CurrentPrice != price.DefaultPrice) MainMenu::NewCarSales.push_back(price.ID);
}

}  // namespace

std::vector<VehicleGoldPrice> VehiclePrice::VehicleGoldPrices = DefaultPrices();

int VehiclePrice::DetermineVehiclePrice(std::string_view vehicleID) {
    int value = StockCarValue + AddBaseVehiclePrice(vehicleID);
    // Level 0 has to be skipped, as it would index before the array. A build with body 16, brakes
    // at level 3 and all other parts at 0 comes to 7000 - 1000 + 800 = 6800.
    for (const PartValue& part : PartValues)
        if (const int level = part.digit.Read(vehicleID)) value += part.byLevel[level - 1];
    return value;
}

void VehiclePrice::GetVehicleGoldPrices(const std::optional<std::string>& jsonPrices) {
    // The defaults go in first, so both failure paths below leave them in place rather than a list
    // from an earlier call.
    LoadDefaultPrices();
    if (!jsonPrices) return Log::Warning("Empty JSON passed in for gold racer prices");
    if (auto prices = ParsePrices(*jsonPrices))
        VehicleGoldPrices = std::move(*prices);
    else
        Log::Error("Could not deserialize gold racer prices");
}

void VehiclePrice::LoadDefaultPrices() { VehicleGoldPrices = DefaultPrices(); }

void VehiclePrice::LoadVehicleSales() {
    std::vector<int>& sales = MainMenu::NewCarSales;
    sales.clear();
    AddSales(VehicleGoldPrices);
    AddSales(RealRacerUtil::RealRacerPrices);
    // Hidden purchases come out after both lists are in, so they apply to either. Each entry
    // removes one match, and a body that isn't on sale is passed over.
    const auto hidden = Memory::hiddenPurchases.find("Vehicles");
    if (hidden == Memory::hiddenPurchases.end()) return;
    for (const int body : hidden->second)
        if (const auto listed = std::ranges::find(sales, body); listed != sales.end()) sales.erase(listed);
}

}  // namespace kestrune
