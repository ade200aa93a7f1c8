// The input is the device's copy of the garage. Whatever it holds, the game loads, saves, and can read what it saved.
#include <cstdlib>

#include "carbuild/GarageSaves.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Log::SetSink([](Log::Level, std::string_view) {});
    Preferences::SetString("Garage", std::string(data, data + size));
    GarageSaves::LoadLocal();
    GarageSaves::SaveLocal();
    if (!GarageSaves::GetLocalGarage()) std::abort();
    return 0;
}
