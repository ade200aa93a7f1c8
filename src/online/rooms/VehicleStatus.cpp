/*
 * Packs a driver's status into one 32-bit word and unpacks it again. Both directions use the same
 * table and bit fields, so a field moved here moves for writing and reading alike.
 */
#include "online/rooms/VehicleStatus.h"

#include <algorithm>
#include <utility>

#include "online/rooms/BitField.h"
#include "platform/base/Format.h"

namespace kestrune {
namespace {

// Bits 14 to 29 belong to the three fields below, so a new flag must not go there; bit 30 is free.
constexpr std::pair<bool VehicleStatus::*, BitField<bool>> Flags[] = {
    {&VehicleStatus::Throttle, {0}},     {&VehicleStatus::Brake, {1}},         {&VehicleStatus::Purge, {2}},
    {&VehicleStatus::Reverse, {3}},      {&VehicleStatus::DeployChute, {4}},   {&VehicleStatus::LostTraction, {5}},
    {&VehicleStatus::BlownEngine, {6}},  {&VehicleStatus::PreStage, {7}},      {&VehicleStatus::Stage, {8}},
    {&VehicleStatus::HasReaction, {9}},  {&VehicleStatus::HasSixtyFoot, {10}}, {&VehicleStatus::HasEighth, {11}},
    {&VehicleStatus::HasFinished, {12}}, {&VehicleStatus::WillSendName, {13}}, {&VehicleStatus::CarLightsOn, {31}},
};
constexpr BitField<Lane> LaneBits{14, 2};
constexpr BitField<int> GearBits{16, 3};     ///< the gear plus one
constexpr BitField<int> DialInBits{19, 11};  ///< hundredths of a second

void WriteClamped(const BitField<int>& field, std::int32_t& word, int value) {
    field.Write(word, std::clamp<int>(value, 0, field.Largest()));
}

}  // namespace

VehicleStatus VehicleStatus::FromStatus(std::int32_t word) {
    // Two bits can hold a number beyond Lane::Right; it is cut to Right.
    VehicleStatus status{.Lane = std::min(LaneBits.Read(word), Lane::Right),
                         .Gear = GearBits.Read(word) - 1,
                         .DialIn = static_cast<float>(DialInBits.Read(word)) / 100};
    for (const auto& [flag, bit] : Flags) status.*flag = bit.Read(word);
    return status;
}

std::int32_t VehicleStatus::Status() const {
    std::int32_t word = 0;
    for (const auto& [flag, bit] : Flags) bit.Write(word, this->*flag);
    LaneBits.Write(word, Lane);
    WriteClamped(GearBits, word, Gear + 1);
    // Rounded to hundredths, 8.5 seconds travel as 850; 25 seconds would be 2500 and are cut to
    // 2047, which reads as 20.47.
    WriteClamped(DialInBits, word, RoundToInt(DialIn * 100));
    return word;
}

}  // namespace kestrune
