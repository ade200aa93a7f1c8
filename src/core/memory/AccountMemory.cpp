/*
 * Passes the account's device and encoding calls on to the platform layer. The hashed id is raw
 * bytes, which the two converters can make printable.
 */
#include "core/memory/AccountMemory.h"

#include "platform/base/Encoding.h"
#include "platform/device/Device.h"

namespace kestrune {

std::string AccountMemory::DeviceID() { return Device::Id(); }

DeviceKind AccountMemory::Platform() { return Device::Kind(); }

std::string AccountMemory::GetHashedDeviceId() { return Sha256(Device::Id()); }

std::string AccountMemory::ConvertBytesToBase64(std::string_view bytes) { return ToBase64(bytes); }

// The text is hexadecimal, two digits for each byte.
std::string AccountMemory::ConvertBytesToString(std::string_view bytes) { return ToHex(bytes); }

}  // namespace kestrune
