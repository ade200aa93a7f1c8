#pragma once

#include <array>
#include <string_view>

namespace kestrune {

enum class Lane { None, Left, Right };

inline constexpr std::array BothLanes{Lane::Left, Lane::Right};

constexpr Lane Opposite(Lane lane) {
    if (lane == Lane::None) return Lane::None;
    return lane == Lane::Left ? Lane::Right : Lane::Left;
}

constexpr std::string_view NameOf(Lane lane) {
    if (lane == Lane::None) return "None";
    return lane == Lane::Left ? "Left" : "Right";
}

/// One value for each lane. Whatever is not the left lane counts as the right one.
template <class T>
struct PerLane {
    T left{};
    T right{};

    constexpr T& operator[](Lane lane) { return lane == Lane::Left ? left : right; }
    constexpr const T& operator[](Lane lane) const { return lane == Lane::Left ? left : right; }
    bool operator==(const PerLane&) const = default;
};

}  // namespace kestrune
