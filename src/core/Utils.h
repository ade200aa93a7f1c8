#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace kestrune {

struct Utils {
    /// "1 hours 5 seconds"; empty for no time.
    static std::string TimeToSentence(int seconds);
    /// "1:00:05"; empty for no time.
    static std::string TimeToColonSeparated(int seconds);
    /// Four bytes each, the least significant first.
    static std::string ConvertIntArrayToByteArray(std::span<const std::int32_t> values);
    /// Throws unless the bytes make whole integers.
    static std::vector<std::int32_t> ConvertByteArrayToIntArray(std::string_view bytes);
    /// The digits that the number has after its point.
    static int GetDecimalPlaces(double number);
    /// Touches count from the bottom of the screen, the GUI from the top.
    static Vec2 Input2GUIPosition(Vec2 touchPosition);
};

struct RandomBool {
    static bool Generate();
};

}  // namespace kestrune
