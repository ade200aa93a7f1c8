#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the game shows and reads them, whatever the locale. Formatting takes a half away from zero and never
// prints a negative zero. A float counts with 7 significant digits and a double with 15, so 1.005f is "1.01".
namespace kestrune {

/// `pattern` is zeros with an optional point, such as "0", "000", "00.00" or "0.0000".
std::string Format(float value, std::string_view pattern);
std::string Format(double value, std::string_view pattern);
std::string Format(int value, std::string_view pattern);

/// With no more decimals than it needs: "7.5", "12", "3.1039".
std::string Format(float value);
std::string Format(double value);

/// "1,050,000"
std::string FormatGrouped(int64_t value);

/// "$12,500.00"
std::string FormatCurrency(double value);

/// "MM/dd/yyyy", in local time.
std::string FormatDate(int64_t unixSeconds);

// The whole text must be a finite number in range; surrounding blanks and a leading "+" are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Takes a half to the even neighbour. Saturates; not-a-number gives 0.
int RoundToInt(double value);

/// Cuts towards zero. Saturates; not-a-number gives 0.
int TruncateToInt(double value);

}  // namespace kestrune
