/*
 * Holds the real-racer cars and the price lists, which start from built-in values and are then
 * changed by JSON text. GetTunes without text asks the backend for it and is called again with the
 * answer; each element is decoded over the car at the same index. GetPrices starts again from the
 * defaults on each call and swaps in the list read only once all of it has parsed.
 */
#include "store/RealRacerUtil.h"

#include "carbuild/GarageCodec.h"
#include "core/Memory.h"
#include "platform/backend/Backend.h"
#include "platform/base/Encoding.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "store/RealRacers.h"

namespace kestrune {
namespace {

constexpr float RacerPrice = 9.99f;
// In gold, by position: the first is for the wheel FirstPremiumID::SpecialtyWheel, the next for
// the ID after it, so inserting a value shifts the wheels behind it.
constexpr float WheelPrices[] = {1000, 1000, 50, 50, 10, 20, 20, 50, 60, 1};

/// One element of the server's tunes. Whatever does not decode throws.
struct EncodedTunes {
    // Only a reference, so the parsed array must outlive this object.
    const Json& members;

    // A missing key reads as empty text; a value that is not a string throws.
    std::string Text(const char* key) const { return members.value(key, ""); }
    // Missing or empty text counts as 0, but text that is no number throws through value().
    int Number(const char* key) const { return Text(key).empty() ? 0 : ParseInt(Text(key)).value(); }

    // Demands the exact length, so a missing build or paint is an error and not a blank car.
    std::string Digits(const char* key, size_t length) const {
        if (Text(key).size() != length || !IsAllDigits(Text(key))) throw std::runtime_error(key);
        return Text(key);
    }

    template <class Array, class List>
    static Array Padded(const List& list) {
        // Zeroed first: a short list leaves zeros at the end, and a long one is cut to the array's
        // size.
        Array array{};
        std::copy_n(list.begin(), std::min(list.size(), array.size()), array.begin());
        return array;
    }

    PremiumBits Bits(const char* key) const { return Padded<PremiumBits>(GarageCodec::Decode(Text(key))); }

    ExtendedVehicleID Decode() const {
        ExtendedVehicleID extended{.bodyID = Number("BodyID"), .hoodID = Number("HoodID"), .wingID = Number("WingID")};
        if (const auto pairs = GarageCodec::Decode(Text("TexturesID")); !pairs.empty())
            extended.texturesID = Padded<ExtendedVehicleID::Textures>(GarageCodec::DecodeShortSizedInts(pairs));
        const std::string bytes = FromBase64(Text("AccessoriesID")).value();
        extended.accessoriesID =
            ExtendedVehicleID::DeserializeAccessories(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        return extended;
    }

    // Works on a copy, so a throw halfway leaves the caller's car as it was. Fields not set here
    // keep their values.
    VData Over(VData car) const {
        car.VehicleDescription = Text("VehicleDescription");
        car.VehicleID = Digits("VehicleID", Build::Length);
        car.PaintID = Digits("PaintID", Paint::Length);
        car.VehicleExtendedID = Decode();
        car.accessories = Bits("Accessories");
        car.hoods = Bits("Hoods");
        return car;
    }
};

void FetchTunes() {
    Backend::GetTitleData(
        {Memory::RealRacerTunesVersion},
        [](const Backend::TextMap& data) {
            // Without the key nothing happens. With it, GetTunes receives text and so does not
            // fetch again.
            if (data.contains(Memory::RealRacerTunesVersion))
                RealRacerUtil::GetTunes(data.at(Memory::RealRacerTunesVersion));
        },
        [](const Backend::Error& error) { Log::Error("[GetTunes] GetTitleData failed: {}", error.Report()); });
}

auto BuiltInTunes() {
    std::array<VData, RealRacerUtil::TunesAmount> tunes;
    std::ranges::transform(RealRacers, tunes.begin(), &RealRacer::Record);
    return tunes;
}

}  // namespace

std::array<VData, RealRacerUtil::TunesAmount> RealRacerUtil::Tunes = BuiltInTunes();
PriceList RealRacerUtil::RealRacerPrices = LoadDefaultRealRacerPrices();
PriceList RealRacerUtil::SpecialtyWheelPrices = LoadDefaultSpecialtyWheelPrices();

void RealRacerUtil::GetTunes(const std::optional<std::string>& sTunes) {
    // Also checked when a fetch answers, so tunes that arrive after a logout are dropped.
    if (Memory::LoggedIn != 1) return;
    if (!sTunes) return FetchTunes();
    try {
        const auto elements = ParseJson(*sTunes).value().get<Json::array_t>();
        // With 25 elements the last two are ignored; with 5, only cars 0 to 4 change. Cars laid
        // over before a failing element keep their new tunes.
        for (size_t i = 0; i < std::min(elements.size(), Tunes.size()); ++i)
            Tunes[i] = EncodedTunes{elements[i]}.Over(Tunes[i]);
    } catch (const std::exception&) {
        Log::Error("Could not deserialize real racer tunes");
    }
}

void RealRacerUtil::GetPrices(PriceList& prices, const std::optional<std::string>& jsonPrices,
                              PriceList (*defaultPrices)()) {
    // Defaults go in first, so that both the empty and the unreadable case leave a complete list.
    prices = defaultPrices();
    if (jsonPrices.value_or("").empty()) return Log::Warning("Empty JSON passed in for prices");
    try {
        // Filled apart from `prices`, so an error at a later entry cannot leave half a list
        // behind.
        PriceList read;
        // An absent member reads as 0. An empty array is valid and empties the list, which leaves
        // PriceOf to its fallback.
        for (const Json& price : ParseJson(*jsonPrices).value().get<Json::array_t>())
            read.push_back({price.value("ID", 0), price.value("DefaultPrice", 0.f), price.value("CurrentPrice", 0.f)});
        prices = std::move(read);
    } catch (const std::exception&) {
        Log::Error("Could not deserialize prices");
    }
}

PriceList RealRacerUtil::LoadDefaultRealRacerPrices() {
    PriceList prices;
    // Equal default and current prices mean no sale.
    for (const RealRacer& racer : RealRacers) prices.push_back({racer.body, RacerPrice, RacerPrice});
    return prices;
}

PriceList RealRacerUtil::LoadDefaultSpecialtyWheelPrices() {
    PriceList prices;
    for (int wheel = FirstPremiumID::SpecialtyWheel; const float gold : WheelPrices)
        prices.push_back({wheel++, gold, gold});
    return prices;
}

}  // namespace kestrune
