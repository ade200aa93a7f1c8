#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "carbuild/Field.h"

// The rules of the transmission page's chips. A value is in the build's unit: hundredths of a ratio, or hundreds of
// rpm.
namespace kestrune {

inline constexpr std::array<std::string_view, 6> GearNames{"1st", "2nd", "3rd", "4th", "5th", "6th"};

enum class ChipKind { Ratio, Rpm };

/// A gear or an rpm limit of the car.
struct ChipSlot {
    enum class Look { Editable, Filled, Open };

    ChipKind kind;
    std::string_view caption;
    Field field;
    int fallback;  ///< for typed text that is no number
    int shown = 0;
    Look look = Look::Open;
    bool takesChips = false;
};

using ChipSet = std::array<int, 10>;

/// Of the chips on the page of that transmission level.
ChipKind ChipKindOf(int level);
/// Set 1 to 4.
ChipSet ChipsOf(ChipKind kind, int set);
/// The page of a gearbox that is not in the car shows its standard ratios, while chips still go to the car's own gears.
std::vector<ChipSlot> SlotsOf(int level, std::string_view build);

/// "2.74" or "4000".
std::string ChipText(ChipKind kind, int value);
/// What the text means, within the limits for typed values.
int ParseChip(const ChipSlot& slot, std::string_view text);

}  // namespace kestrune
