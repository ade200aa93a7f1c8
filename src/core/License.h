/*
 * Gives each license class the name that the player reads. The values count up from 0 for Failed,
 * which has an empty name, as does any number outside the enum.
 */
#pragma once

#include <string_view>

namespace kestrune {

/// The values of `Memory::LicenseClass`.
enum class License { Failed, Street, Pro, SuperPro, Advanced, Top };

struct LicenseExtensions {
    static constexpr std::string_view ToString(License license) {
        switch (license) {
            case License::Street: return "Street";
            case License::Pro: return "Pro";
            case License::SuperPro: return "Super Pro";
            case License::Advanced: return "Advanced ET";
            case License::Top: return "Top ET";
            default: return "";
        }
    }
};

}  // namespace kestrune
