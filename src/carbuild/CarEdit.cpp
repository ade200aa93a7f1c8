/*
 * Finds garage cars again after the garage has changed, and edits builds number by number. A
 * CarReference follows the record object itself while the same garage is loaded, and falls back to
 * slot and body id once another garage object has replaced it. CopyChangedDigits relies on
 * BuildNumberAt to widen a digit position to its whole number.
 */
#include "carbuild/CarEdit.h"

#include "core/Memory.h"

namespace kestrune {

Field BuildNumberAt(int position) {
    using namespace Build;
    // Ratios count from 1: if each were two digits wide, offset 5 would give 5 / 2 + 1, ratio 3.
    if (GearRatios.Contains(position)) return GearRatio((position - GearRatios.position) / GearRatio(1).width + 1);
    for (const Field field : {CenterOfGravity, FrontWheel, CustomPaintMark, RearWheel, TirePressure, StallRpm,
                              LaunchRpm, RevLimit, ShiftRpm, AdderControl})
        if (field.Contains(position)) return field;
    return {position};
}

CarReference::CarReference(int slot) : garage_(Memory::Garage), slot_(slot) {
    if (!Memory::Garage || !Memory::Garage->At(slot)) return;
    record_ = Memory::Garage->Vehicles[slot];
    body_ = Memory::Garage->At(slot)->GetVehicleBodyID();
}

int CarReference::Slot() const {
    if (!Memory::Garage) return -1;
    if (Memory::Garage != garage_.lock()) {
        const VData* car = Memory::Garage->At(slot_);
        return car && car->GetVehicleBodyID() == body_ ? slot_ : -1;
    }
    const auto& cars = Memory::Garage->Vehicles;
    const auto found = std::ranges::find(cars, record_.lock());
    // A destroyed record locks to null, which would match an empty slot, hence the test of *found.
    return found != cars.end() && *found ? static_cast<int>(found - cars.begin()) : -1;
}

bool IsCurrentCar(int slot) { return slot >= 0 && slot == Memory::CarIndex && !Memory::IsOnAnyDealershipScreen(); }

void CopyChangedDigits(std::string& build, std::string_view before, std::string_view after) {
    for (int position = Build::Body.End(); position < Build::Length; ++position) {
        const Field number = BuildNumberAt(position);
        // A number several digits wide is written once for each digit, with the same text, so the
        // repeats change nothing.
        if (number.Text(before) != number.Text(after)) number.Write(build, number.Text(after));
    }
}

void WithdrawFromClassRaces(int slot) {
    if (!Memory::Garage) return;
    for (int* choice : Memory::Garage->backupCarID.Slots()) {
        if (*choice != slot) continue;
        *choice = -1;
        return;
    }
}

}  // namespace kestrune
