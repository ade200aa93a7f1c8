/*
 * Formats floating-point values by way of decimal text: ScaledDigits rounds to a run of digits,
 * Fixed adds padding, point and sign, and ByPattern and Shortest choose the number of decimals.
 * Grouping then works on finished text. Parsing shares one template over from_chars.
 */
#include "platform/base/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/base/Strings.h"

namespace kestrune {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

/// The digits of |value| x 10^decimals, rounded in decimal so that binary noise cannot turn a half.
std::string ScaledDigits(double value, int significant, int decimals) {
    // Printing to the significant digits first hides binary noise: 1.005f becomes 1.005000e+00,
    // its digits 1005000 are cut to 100 for two decimals, and the 5 that follows rounds them up to
    // 101.
    std::string digits = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const size_t mark = digits.find('e');
    const int kept = std::atoi(&digits[mark + 1]) + 1 + decimals;
    // The value is below a tenth of the last place, as 0.004 is with one decimal: -3 + 1 + 1 = -1.
    // At exactly 0 the first digit still decides, so 0.05 rounds up to 0.1.
    if (kept < 0) return "";
    digits.erase(mark).erase(1, 1);

    bool carry = kept < significant && digits[kept] >= '5';
    digits.resize(kept, '0');
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : *digit + 1;
    }
    // A carry out of the top digit lengthens the number: 99 has become 00 and now reads 100.
    if (carry) digits.insert(0, "1");
    // Zero, or a value rounded to zero, ends as an empty string, which Fixed relies on to drop the
    // minus sign.
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string Fixed(double value, int significant, size_t wholeDigits, size_t decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string text = ScaledDigits(value, significant, static_cast<int>(decimals));
    const bool negative = value < 0 && !text.empty();
    // Leading zeros make room for the point: 0.05 with pattern 0.00 arrives as 5 and is padded to
    // 005.
    if (text.size() < wholeDigits + decimals) text.insert(0, wholeDigits + decimals - text.size(), '0');
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    return negative ? "-" + text : text;
}

std::string ByPattern(double value, int significant, std::string_view pattern) {
    const size_t point = std::min(pattern.find('.'), pattern.size());
    return Fixed(value, significant, point, point < pattern.size() ? pattern.size() - point - 1 : 0);
}

std::string Shortest(double value, int significant) {
    // Asking for decimals guarantees a point, so stripping zeros cannot eat into the whole part:
    // 10 shrinks to "10." and then to 10.
    std::string text = Fixed(value, significant, 1, DoubleDigits);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

/// Puts commas into the whole part of a formatted number.
std::string Grouped(std::string text) {
    const size_t first = text.starts_with('-') ? 1 : 0;
    // Working leftwards keeps the remaining positions valid. Counting from after the sign stops
    // -100 from becoming -,100.
    for (size_t end = std::min(text.find('.'), text.size()); end > first + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = TrimView(text);
    // from_chars rejects a leading plus, so it is removed here, but "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts words such as inf and nan, hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

std::string Format(float value, std::string_view pattern) { return ByPattern(value, FloatDigits, pattern); }
std::string Format(double value, std::string_view pattern) { return ByPattern(value, DoubleDigits, pattern); }
std::string Format(int value, std::string_view pattern) { return ByPattern(value, DoubleDigits, pattern); }
std::string Format(float value) { return Shortest(value, FloatDigits); }
std::string Format(double value) { return Shortest(value, DoubleDigits); }

std::string FormatGrouped(int64_t value) { return Grouped(std::to_string(value)); }

std::string FormatCurrency(double value) {
    std::string text = Format(value, "0.00");
    if (!std::isfinite(value)) return text;
    // The dollar goes after the sign, as in -$5.00.
    return Grouped(text).insert(text.starts_with('-') ? 1 : 0, "$");
}

std::string FormatDate(int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{:02}/{:02}/{:04}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900LL);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int TruncateToInt(double value) {
    // Converting an out-of-range double to int is undefined, so the clamp comes first; it would
    // let not-a-number through, which is tested before it.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace kestrune
