/*
 * Flags match by exact value, and an absent flag fails even a test for 0.
 */
#include "core/memory/SettingsMemory.h"

namespace kestrune {

bool TitleMemory::CheckServerSideFlag(const std::string& flag, int value) {
    const auto found = serverSideFlags.find(flag);
    return found != serverSideFlags.end() && found->second == value;
}

bool TitleMemory::IsRampAvailable() { return CheckServerSideFlag("Ramps", 1); }

}  // namespace kestrune
