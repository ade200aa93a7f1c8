/*
 * Works out which chips and slots a transmission level shows, and turns chip values into text and
 * back. Slots are built afresh from the build string on each call, and nothing is stored here.
 * What a slot shows and whether it takes chips are decided separately, because a page can show a
 * gearbox that the car does not have.
 */
#include "shop/chassis/ChipSlots.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "carbuild/Transmissions.h"
#include "platform/base/Format.h"

namespace kestrune {
namespace {

using Transmissions::Clutchless;

constexpr ChipSet RatioSets[] = {{383, 355, 324, 291, 262, 234, 193, 158, 118, 100},
                                 {392, 385, 376, 366, 358, 346, 334, 328, 315, 306},
                                 {297, 286, 274, 262, 256, 243, 234, 220, 214, 207},
                                 {191, 182, 176, 165, 152, 143, 133, 127, 118, 100}};
constexpr int RpmChipStep = 2;

constexpr int FallbackRatios[] = {274, 212, 173, 145, 127, 100};
/// As the two-speed is advertised.
constexpr int ClutchlessRatios[] = {182, 100};

// Typed 2.74 becomes 274, held within 0.50 to 3.50. Dragged chips do not pass through here, so the
// 3.92 chip keeps its value.
float GetGearRatioValue(float ratio) { return std::clamp(ratio * 100, 50.f, 350.f); }
float GetRPMValue(float rpm) { return std::clamp(rpm / 100, 10.f, 98.f); }

std::vector<ChipSlot> RpmSlots(int level, std::string_view build) {
    std::vector<ChipSlot> slots{{ChipKind::Rpm, "Launch", Build::LaunchRpm, 36},
                                {ChipKind::Rpm, "Stall", Build::StallRpm, 40},
                                {ChipKind::Rpm, "Shift", Build::ShiftRpm, 80},
                                {ChipKind::Rpm, "Limit", Build::RevLimit, 90}};
    const int installed = Build::Transmission.Read(build);
    for (ChipSlot& slot : slots) {
        slot.shown = slot.field.Read(build);
        slot.look = installed >= level ? ChipSlot::Look::Editable : ChipSlot::Look::Open;
        // Independent of the shown level: with a lesser converter in the car, the race converter's
        // page has open slots that still take chips for the car's limits.
        slot.takesChips = installed >= Transmissions::StreetConverter;
    }
    return slots;
}

ChipSlot GearSlot(int gear, int level, std::string_view build) {
    const int installed = Build::Transmission.Read(build);
    const bool moduleInCar = installed >= Clutchless && gear <= Transmissions::GearCount(installed);
    ChipSlot slot{ChipKind::Ratio, GearNames[gear - 1], Build::GearRatio(gear), FallbackRatios[gear - 1]};
    // A chip changes the car's own gear, so the car decides here and not the shown level. 1st and
    // 2nd take chips on every gearbox page.
    slot.takesChips = gear <= 2 || moduleInCar || (gear == 3 && Build::GearCount.Read(build) == 3);
    if (installed >= level) {
        slot.shown = slot.field.Read(build);
        slot.look = ChipSlot::Look::Editable;
    } else {
        slot.shown =
            level == Clutchless ? ClutchlessRatios[gear - 1] : slot.field.Read(Transmissions::Fitted(build, level));
        // With three gears in the car, the page of the five-gear level shows 1st to 3rd filled and
        // 4th and 5th open.
        slot.look = moduleInCar ? ChipSlot::Look::Filled : ChipSlot::Look::Open;
    }
    return slot;
}

}  // namespace

ChipKind ChipKindOf(int level) { return Transmissions::IsConverter(level) ? ChipKind::Rpm : ChipKind::Ratio; }

ChipSet ChipsOf(ChipKind kind, int set) {
    if (kind == ChipKind::Ratio) return RatioSets[set - 1];
    ChipSet chips;
    // Set 1 runs from (10 + 0) * 2 = 20 to (10 + 9) * 2 = 38, which is 2000 to 3800 rpm.
    for (int i = 0; i < std::ssize(chips); ++i) chips[i] = (set * static_cast<int>(chips.size()) + i) * RpmChipStep;
    return chips;
}

std::vector<ChipSlot> SlotsOf(int level, std::string_view build) {
    if (Transmissions::IsConverter(level)) return RpmSlots(level, build);
    // A clutchless car keeps all its gears on view: at level 8, the page of level 6 still has five
    // slots, not three.
    const int gearbox = level < Clutchless ? level : std::max(level, Build::Transmission.Read(build));
    std::vector<ChipSlot> slots;
    for (int gear = 1; gear <= Transmissions::GearCount(gearbox); ++gear) slots.push_back(GearSlot(gear, level, build));
    return slots;
}

std::string ChipText(ChipKind kind, int value) {
    return kind == ChipKind::Rpm ? fmt::format("{:02}00", value) : fmt::format("{}.{:02}", value / 100, value % 100);
}

int ParseChip(const ChipSlot& slot, std::string_view text) {
    const auto number = ParseFloat(text);
    // The check has to precede the clamp, which would let NaN through and turn infinity into a
    // limit. Rounding then keeps a product such as 273.99 from being cut to 273.
    if (!number || !std::isfinite(*number)) return slot.fallback;
    return static_cast<int>(
        std::lround(slot.kind == ChipKind::Rpm ? GetRPMValue(*number) : GetGearRatioValue(*number)));
}

}  // namespace kestrune
