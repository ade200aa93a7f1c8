#pragma once

#include <algorithm>
#include <array>

#include "online/rooms/BitField.h"
#include "online/rooms/RoomTypes.h"

namespace kestrune {

/// A dial-in as its four digits, dd.dd seconds.
using DialDigits = std::array<int, 4>;

constexpr int HundredthsOf(const DialDigits& digits) {
    return digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
}

/// Summed digit by digit in single precision, as on every device of the race, so that all agree to the last bit.
constexpr float SecondsOf(const DialDigits& digits) {
    return static_cast<float>(digits[0] * 10 + digits[1]) + static_cast<float>(digits[2]) * 0.1f +
           static_cast<float>(digits[3]) * 0.01f;
}

/// The packed word "R": who may join a race, and on what terms.
struct LobbyViewableRestrictions {
    // The range of an index dial-in, in hundredths of a second
    static constexpr int LowestIndex = 349;
    static constexpr int HighestIndex = 1999;

    std::int32_t options = 0;

    RaceVehicleTypeRestriction VehicleRestriction() const { return VehicleBits.Read(options); }
    bool IsPrepped() const { return PreppedBit.Read(options); }
    /// The wager or entry fee is in gold, not in cash.
    bool IsGoldWager() const { return GoldBit.Read(options); }
    RaceType TypeOfRace() const { return RaceTypeBits.Read(options); }
    /// The number that the backend gave a custom tournament.
    int CustomWarzoneNameCode() const { return NameCodeBits.Read(options); }
    DialDigits IndexDialIn() const {
        const int hundredths = IndexBits.Read(options) + LowestIndex;
        return {hundredths / 1000, hundredths / 100 % 10, hundredths / 10 % 10, hundredths % 10};
    }

    void SetVehicleRestriction(RaceVehicleTypeRestriction restriction) { VehicleBits.Write(options, restriction); }
    void SetPrepped(bool prepped) { PreppedBit.Write(options, prepped); }
    void SetGoldWager(bool gold) { GoldBit.Write(options, gold); }
    void SetTypeOfRace(RaceType type) { RaceTypeBits.Write(options, type); }
    void SetCustomWarzoneNameCode(int code) {
        NameCodeBits.Write(options, std::min<int>(code, NameCodeBits.Largest()));
    }
    /// A dial-in out of range changes nothing.
    void SetIndexDialIn(const DialDigits& digits) {
        const int hundredths = HundredthsOf(digits);
        if (hundredths >= LowestIndex && hundredths <= HighestIndex) IndexBits.Write(options, hundredths - LowestIndex);
    }

private:
    static constexpr BitField<RaceVehicleTypeRestriction> VehicleBits{0, 3};
    static constexpr BitField<bool> PreppedBit{3}, GoldBit{4};
    static constexpr BitField<RaceType> RaceTypeBits{5, 2};
    static constexpr BitField<int> NameCodeBits{7, 14}, IndexBits{21, 11};
};

}  // namespace kestrune
