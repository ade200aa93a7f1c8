/*
 * Stateless helpers that turn durations into text, integers into bytes and back, and touch
 * positions into GUI positions. Both duration texts are built from `SplitTime`.
 */
#include "core/Utils.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "core/LangResolver.h"
#include "platform/base/Format.h"
#include "platform/device/Screen.h"
#include "platform/scene/Random.h"

namespace kestrune {
namespace {

/// Days, hours, minutes and seconds.
std::array<int, 4> SplitTime(int seconds) {
    // A negative time counts as none, so both texts come out empty.
    if (seconds < 0) return {};
    // For example, 90061 seconds give 1 day, 1 hour, 1 minute and 1 second.
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

}  // namespace

std::string Utils::TimeToSentence(int seconds) {
    const auto [days, hours, minutes, rest] = SplitTime(seconds);
    const auto piece = [](int count, std::string_view unit, std::string_view gap) {
        return count > 0 ? fmt::format("{} {}{}", count, Tr(unit), gap) : "";
    };
    return piece(days, "days", " ") + piece(hours, "hours", " ") + piece(minutes, "minutes", " ") +
           piece(rest, "seconds", "");
}

std::string Utils::TimeToColonSeparated(int seconds) {
    std::string text;
    for (const int count : SplitTime(seconds)) {
        // Leading zero units are skipped, but after the first unit shown each one is kept and
        // padded: 3605 gives "1", then ":00", then ":05".
        if (!text.empty())
            text += fmt::format(":{:02}", count);
        else if (count > 0)
            text = std::to_string(count);
    }
    return text;
}

std::string Utils::ConvertIntArrayToByteArray(std::span<const std::int32_t> values) {
    std::string bytes;
    for (const std::int32_t value : values)
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::vector<std::int32_t> Utils::ConvertByteArrayToIntArray(std::string_view bytes) {
    if (bytes.size() % 4 != 0) throw std::invalid_argument("the bytes do not make whole integers");
    std::vector<std::int32_t> values(bytes.size() / 4);
    // The integers start at 0, so each byte can be ORed into its place. Without the unsigned cast,
    // a byte from 0x80 up could sign-extend and overwrite the higher ones.
    for (size_t i = 0; i < bytes.size(); ++i) values[i / 4] |= static_cast<std::uint8_t>(bytes[i]) << 8 * (i % 4);
    return values;
}

int Utils::GetDecimalPlaces(double number) {
    // Counts characters in the formatted text: "2.25" has 4, less the point's index 1 and 1 more,
    // which leaves 2.
    const std::string text = Format(number);
    const size_t point = text.find('.');
    return point == text.npos ? 0 : static_cast<int>(text.size() - point - 1);
}

Vec2 Utils::Input2GUIPosition(Vec2 touchPosition) { return {touchPosition.x, Screen::Height() - touchPosition.y}; }

bool RandomBool::Generate() { return Random::Float(0, 1) > 0.5f; }

}  // namespace kestrune
