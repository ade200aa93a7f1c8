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

/// As the player reads it: empty for no lane.
constexpr std::string_view NameOf(Lane lane) {
    if (lane == Lane::None) return "";
    return lane == Lane::Left ? "Left" : "Right";
}

/// The letter that stands for the lane in a room's name; a room without a lane is marked "N".
constexpr char LetterOf(Lane lane) {
    if (lane == Lane::None) return 'N';
    return lane == Lane::Left ? 'L' : 'R';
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
