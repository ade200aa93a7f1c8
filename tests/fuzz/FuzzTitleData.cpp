// The input is the title data as the backend answers it: a JSON object of texts. Input that is no such object stands
// for the text of every key that the game reads, so that each reader sees it too. The publisher writes these values;
// whatever they hold, the game keeps going with readable prices and tunes.
#include <cstdlib>

#include "core/Memory.h"
#include "header/Header.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "store/GoldMenu.h"
#include "store/RealRacerUtil.h"

using namespace kestrune;

namespace {

constexpr const char* KeysRead[] = {"mtc2",
                                    "NetworkMode",
                                    "RealRacerPrices",
                                    "VehicleGoldPrices",
                                    "SpecialtyWheelPrices",
                                    "CurrencyPurchasePrices",
                                    "flags",
                                    "SalesExpirationTime",
                                    "TimeIos",
                                    "TimeAnd"};

Backend::TextMap TitleDataOf(const std::string& input) {
    Backend::TextMap data;
    const std::optional<Json> json = ParseJson(input);
    if (json && json->is_object()) {
        for (const auto& [key, value] : json->items())
            data[key] = value.is_string() ? value.get<std::string>() : value.dump();
        return data;
    }
    for (const char* key : KeysRead) data[key] = input;
    data[Memory::tournament] = input;
    data[Memory::RealRacerTunesVersion] = input;
    return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Log::SetSink([](Log::Level, std::string_view) {});
    Memory::LoggedIn = 1;
    const Backend::TextMap data = TitleDataOf(std::string(bytes, bytes + size));
    Header::ApplyTitleData(data);
    if (const auto tunes = data.find(Memory::RealRacerTunesVersion); tunes != data.end())
        RealRacerUtil::GetTunes(tunes->second);

    for (const VData& tune : RealRacerUtil::Tunes)
        if (tune.VehicleID.size() != Build::Length || tune.PaintID.size() != Paint::Length) std::abort();
    if (!std::isfinite(Memory::ProGreenTime)) std::abort();
    return 0;
}
