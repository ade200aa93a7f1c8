#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "carbuild/VData.h"
#include "platform/base/JsonFwd.h"

namespace kestrune {

/// The one text form of the garage, which every stored copy uses. Whatever reads throws on damaged data.
/// GoldMenu inherits this.
struct GarageCodec {
    using VDataEncoded = Json;
    using VGarageEncoded = Json;
    enum class EmptySlots { Keep, Omit };

    /// JSON, in ASCII. Throws std::out_of_range for a value that the record cannot hold.
    static std::string WriteGarage(const VGarage& garage, EmptySlots emptySlots = EmptySlots::Keep);
    /// The garage has as many slots as the text.
    static std::shared_ptr<VGarage> ReadGarage(std::string_view text);
    /// Encodes one car for the next write, if it changed since it was last written: a frame at a time, so that the
    /// first save after a load does not stall one frame with the whole garage.
    /// A car that cannot be encoded is left to the write, which reports it.
    static void EncodeAhead(const VGarage& garage);
    /// Whether it survives being written and read, with its empty slots all in one run.
    static bool GarageIsValid(const VGarage& garage);

    static VGarageEncoded EncodeGarageData(const VGarage& garage);
    static std::shared_ptr<VGarage> DecodeGarageData(const VGarageEncoded& encoded);
    static VDataEncoded EncodeVehicleData(const VData& car);
    /// A missing text or bit set gets a new record's default; a missing number is 0.
    static VData DecodeVehicleData(const VDataEncoded& encoded);

    /// Integers as Base64.
    static std::string Encode(std::span<const std::int32_t> values);
    static std::vector<std::int32_t> Decode(std::string_view text);
    /// Two ids to an integer.
    static std::vector<std::int32_t> EncodeShortSizedInts(std::span<const int> ids);
    static std::vector<int> DecodeShortSizedInts(std::span<const std::int32_t> pairs);
};

/// Gives a garage that was just read its 200 slots, with the cars packed at the front, and a count and a selection that
/// fit them. Returns the number of gaps that it closed; throws if the count is no number or the cars do not fit.
int RepairSlots(VGarage& garage);

}  // namespace kestrune
