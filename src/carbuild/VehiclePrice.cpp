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
    std::array<int, 9> byLevel;
};

constexpr std::array<int, 9> AnyLevel(int value) {
    return {value, value, value, value, value, value, value, value, value};
}

constexpr PartValue PartValues[] = {
    {Build::PaintFinish, AnyLevel(1000)},
    {Build::RideHeight, AnyLevel(500)},
    {Build::WeightReduction, AnyLevel(500)},
    {Build::Wing, AnyLevel(150)},
    {Build::WheelieBars, AnyLevel(250)},
    {Build::RollCage, {500, 750, 750}},
    {{Build::RearWheel.End() - 1}, AnyLevel(250)},
    {Build::Brakes, {200, 400, 800, 1050, 1300}},
    {Build::Hood, {0, 75, 150, 250, 350}},
    {Build::RearSuspension, {200, 750, 1500}},
    {Build::Transmission, {150, 200, 350, 450, 500, 600, 700, 800, 1000}},
    {Build::RearShocks, {100, 200, 300, 400, 500, 600}},
    {Build::RearGear, {100, 200, 300, 1000, 1100, 1200, 1300, 1400, 1500}},
    {Build::EngineBlock, {750, 1500, 2250}},
    {Build::Crankshaft, {100, 400, 800}},
    {Build::ConnectingRods, {100, 200, 300}},
    {Build::Pistons, {100, 200, 500}},
    {Build::Valvetrain, {200, 400, 800}},
    {Build::CylinderHeads, {150, 800, 1500}},
    {Build::Ignition, {50, 150, 300}},
    {Build::Intake, {150, 250, 500, 750, 1500}},
    {Build::Exhaust, {100, 150, 350, 350}},
    {Build::PowerAdder, {500, 1000, 2000, 3000, 2000, 3000}},
    {Build::Electronics, {100, 200, 300}},
};

std::vector<VehicleGoldPrice> DefaultPrices() {
    std::vector<VehicleGoldPrice> prices;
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
        if (!id || !normal || !now) return std::nullopt;
        prices.push_back({*id, *normal, *now});
    }
    return prices;
}

template <class Price>
void AddSales(const std::vector<Price>& prices) {
    for (const Price& price : prices)
        if (price.CurrentPrice != price.DefaultPrice) MainMenu::NewCarSales.push_back(price.ID);
}

}  // namespace

std::vector<VehicleGoldPrice> VehiclePrice::VehicleGoldPrices = DefaultPrices();

int VehiclePrice::DetermineVehiclePrice(std::string_view vehicleID) {
    const int body = Memory::GetVehicleBodyId(vehicleID, Memory::VehicleExtendedID);
    const bool cheapBody = body == 16 || body == 42 || (body >= 52 && body <= 59);
    int value = StockCarValue - (cheapBody ? CheapBodyDeduction : 0);
    for (const PartValue& part : PartValues)
        if (const int level = part.digit.Read(vehicleID)) value += part.byLevel[level - 1];
    return value;
}

void VehiclePrice::GetVehicleGoldPrices(const std::optional<std::string>& jsonPrices) {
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
    const auto hidden = Memory::hiddenPurchases.find("Vehicles");
    if (hidden == Memory::hiddenPurchases.end()) return;
    for (const int body : hidden->second)
        if (const auto listed = std::ranges::find(sales, body); listed != sales.end()) sales.erase(listed);
}

}  // namespace kestrune
