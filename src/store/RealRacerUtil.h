#pragma once

#include <array>
#include <optional>
#include <string>

#include "carbuild/VData.h"
#include "store/RealMoneyPurchasePrice.h"

namespace kestrune {

/// The real-racer cars and the price lists, as the title data have them now. All start with their defaults.
struct RealRacerUtil {
    static constexpr int TunesAmount = 23;

    static std::array<VData, TunesAmount> Tunes;
    static PriceList RealRacerPrices, SpecialtyWheelPrices;

    /// Lays the server's tunes over the cars, up to the first one that does not decode. Given none, it fetches them.
    static void GetTunes(const std::optional<std::string>& sTunes = {});

    /// Replaces `prices` whole: by the JSON list or, if that is missing or unreadable, by `defaultPrices()`.
    static void GetPrices(PriceList& prices, const std::optional<std::string>& jsonPrices,
                          PriceList (*defaultPrices)());

    static PriceList LoadDefaultRealRacerPrices();
    static PriceList LoadDefaultSpecialtyWheelPrices();
};

}  // namespace kestrune
