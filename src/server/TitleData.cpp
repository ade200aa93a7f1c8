/*
 * Gives a database the title data that it lacks. The service runs this in a transaction each time
 * it is constructed, and a key that has a value keeps it, so an operator's settings survive a
 * restart. For the same reason a default changed here does not reach a database that already holds
 * the key.
 */
#include "server/TitleData.h"

#include <algorithm>

namespace kestrune::Server {
namespace {

constexpr int BodyCount = 100;
// Keep these in ascending order, since BodyPrices finds them by binary search, and between 1 and
// BodyCount, or a body lands in neither price list.
constexpr int RacerBodies[] = {65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77,
                               79, 80, 81, 82, 84, 85, 88, 90, 93, 94, 96};

Json Price(int id, const Json& price) { return {{"ID", id}, {"DefaultPrice", price}, {"CurrentPrice", price}}; }

// The ids count up from the first: ten prices from 30 on get the ids 30 to 39, so a price put in
// the middle shifts the ids of those after it.
std::string PricesFrom(int firstId, std::initializer_list<Json> prices) {
    Json list = Json::array();
    for (const Json& price : prices) list.push_back(Price(firstId++, price));
    return ToText(list);
}

// The two calls with `racers` true and false split the bodies between them without overlap: 66 is
// listed at 9.99 among the racers, 67 at 100 in gold among the rest.
std::string BodyPrices(bool racers, const Json& price) {
    Json list = Json::array();
    for (int body = 1; body <= BodyCount; ++body)
        if (std::ranges::binary_search(RacerBodies, body) == racers) list.push_back(Price(body, price));
    return ToText(list);
}

TextMap Defaults() {
    return {
        {"OnlineVersion", "3.1"},
        {"RoomServiceRegionCode", "OFF"},
        {"NetworkMode", "OFF"},
        {"TournamentVersion", R"({"version":310390,"mode":"MIN","platform":"ANY"})"},
        {"flags", R"({"Ramps":1,"Custom Tournaments":1,"Gold Tournaments":1})"},
        {"mtc2", R"({"default":0.99,"big":0.85,"net":1.02})"},
        {"TimeAnd", "1.65"},
        {"TimeIos", "1.65"},
        {"RealRacerTunes9", "[]"},
        {"RealRacerPrices", BodyPrices(true, 9.99)},
        {"VehicleGoldPrices", BodyPrices(false, 100)},
        {"SpecialtyWheelPrices", PricesFrom(30, {1000, 1000, 50, 50, 10, 20, 20, 50, 60, 1})},
        {"CurrencyPurchasePrices", PricesFrom(0, {1.99, 4.99, 9.99, 14.99, 19.99, 1.99, 4.99, 9.99, 14.99, 19.99})},
        {"SalesExpirationTime", "0"},
        {"AdExchangeRate", "500"},
        {"BuilderAssetsVersion", "1"},
        {"LetteringAssetsVersion", "1"},
        {"HiddenPurchases", R"({"Vehicles":[]})"},
        {"EasterEggs", R"([{"ID":0,"Name":"smoke","Active":false}])"},
    };
}

}  // namespace

void SeedTitleData(Storage& storage) {
    for (const auto& [key, value] : Defaults())
        if (!storage.Get({Shelf::Title}, key)) storage.Set({Shelf::Title}, key, value);
}

}  // namespace kestrune::Server
