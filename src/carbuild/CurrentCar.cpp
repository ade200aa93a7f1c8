/*
 * Moves a car between its garage record and the Memory fields that hold the current car, and adds,
 * edits and removes cars. Loadvehicle fills those fields from the record at CarIndex, and
 * UpdateVehicle writes them back. EditCar writes back first, changes the record, then refreshes
 * the fields from it. Used slots stay together at the front of Vehicles, since AddVehicle fills
 * the slot at VehicleCount and RemoveVehicle closes the gap it makes.
 */
#include "carbuild/CarEdit.h"
#include "carbuild/CashCharges.h"
#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "platform/base/Format.h"

namespace kestrune {
namespace {

/// Calls `copy(field of the record, field of the current car)` for each value that moves between the two as it is.
template <class Record, class Copy>
void ForEachMirror(Record& car, Copy copy) {
    copy(car.VehicleDescription, Memory::VehicleDescription);
    copy(car.VehiclePartsInventory, Memory::VehiclePartsInventory);
    copy(car.Crate, Memory::Crate);
    copy(car.PowerAdder, Memory::PowerAdder);
    copy(car.PremiumWheels, Memory::PremiumWheels);
    copy(car.SpecialtyWheels, Memory::SpecialtyWheels);
    copy(car.RearSticker, Memory::RearSticker);
    copy(car.SideWindowSticker, Memory::SideWindowSticker);
    copy(car.hoods, Memory::PremiumHoods);
    copy(car.textures, Memory::PremiumTextures);
    copy(car.wings, Memory::PremiumWings);
    copy(car.accessories, Memory::PremiumAccessories);
    copy(car.exhausts, Memory::PremiumExhausts);
}

/// A car owns what is fitted to it, also when it came that way.
void OwnFittedParts(VData& car) {
    // An inventory shorter than a build is replaced before it is raised, so that it has a digit
    // for each position of the build.
    if (car.VehiclePartsInventory.size() < Build::Length) car.VehiclePartsInventory = Build::EmptyInventory();
    if (car.VehicleID.size() >= Build::Length) Build::RaiseInventory(car.VehiclePartsInventory, car.VehicleID);
}

/// A jug of fuel does not outlast the game, so the first car loaded in a run loses its own.
void EmptyJugOnce(VData& car) {
    static bool done = false;
    // The exchange marks the job done on the first call whatever the fuel is, so cars loaded later
    // keep theirs.
    if (std::exchange(done, true) || !Build::IsJugFuel(Build::Fuel.Read(car.VehicleID))) return;
    Build::Fuel.Write(car.VehicleID, 0);
    // Cleared here as well as in the build, or the car would still own the jug.
    Build::Fuel.Write(car.VehiclePartsInventory, 0);
}

void Load(const VData& car, int horsepower) {
    ForEachMirror(car, [](const auto& stored, auto& current) { current = stored; });
    Memory::SetExtendedVehicleID(car.VehicleID, car.VehicleExtendedID);
    // Takes the extended record from Memory, not from the car: the line above has just put the
    // body id there, and the car's own copy may lack it.
    Memory::SetExtendedPaintID(car.PaintID, Memory::VehicleExtendedID);
    Memory::Horsepower = horsepower;
    Memory::DelayBox = car.DelayBox;
    Memory::DialIn = car.DialIn;
    Memory::PlateID = car.Plate;

    // Loading a car is not an edit.
    Memory::ClassOld = Memory::Class = ParseInt(car.Class).value_or(0);
    Memory::VehicleDescriptionOld = Memory::VehicleDescription;
    // Copied from Memory after the installs, which put markers into the build and the paint. The
    // car's own strings could differ from these and look like an edit.
    Memory::VehicleIDOld = Memory::VehicleID;
    Memory::VehicleExtendedIDOld = Memory::VehicleExtendedID;
    Memory::PaintIDOld = Memory::PaintID;
}

}  // namespace

// Both arguments are taken by value, so the install works on copies and the caller's record keeps
// its strings. The two results belong together: the marker in the build means nothing without the
// body id in the extended record.
void CarMemory::SetExtendedVehicleID(std::string vehicleID, ExtendedVehicleID extendedID) {
    InstallBuild(vehicleID, extendedID);
    VehicleID = std::move(vehicleID);
    VehicleExtendedID = std::move(extendedID);
}

void CarMemory::SetExtendedPaintID(std::string paintID, ExtendedVehicleID extendedID) {
    InstallPaint(paintID, extendedID);
    PaintID = std::move(paintID);
    VehicleExtendedID = std::move(extendedID);
}

void CarMemory::UpdateVehiclePartsInventory() { Build::RaiseInventory(VehiclePartsInventory, VehicleID); }

void EditCar(int slot, const std::function<void(VData&)>& change) {
    VData* car = Memory::Garage ? Memory::Garage->At(slot) : nullptr;
    if (!car) return;
    const bool current = IsCurrentCar(slot);
    // Brings the record up to date first, so that `change` sees the car as it stands and the copy
    // back to Memory does not undo edits held only there.
    if (current) GarageSaves::UpdateVehicle(slot);
    const std::string oldBuild = car->VehicleID;
    change(*car);
    OwnFittedParts(*car);

    // Tests the slot alone, so these fields are refreshed on a dealership screen too.
    if (slot == Memory::CarIndex) ForEachMirror(*car, [](const auto& stored, auto& mirror) { mirror = stored; });
    if (current) {
        // The housekeeping notices the new build and does the rest.
        Memory::SetExtendedVehicleID(car->VehicleID, car->VehicleExtendedID);
        Memory::PaintID = car->PaintID;
        Memory::Dyno = true;
        return;
    }
    // Still the selected car, but a dealership screen is open: its build, extended record and
    // paint go to the old fields, leaving those of the car on show alone.
    if (slot == Memory::CarIndex) {
        Memory::oldVID = car->VehicleID;
        Memory::oldEVID = car->VehicleExtendedID;
        Memory::oldPID = car->PaintID;
    }
    // A change that leaves the build alone, such as new paint, keeps the class and the class race
    // choice.
    if (car->VehicleID == oldBuild) return;
    car->Class = "0";
    WithdrawFromClassRaces(slot);
}

void GarageSaves::Loadvehicle() {
    if (!Memory::Garage) return;
    initialLoad = true;
    // With no car selected, a placeholder car with 250 horsepower is loaded instead.
    if (Memory::CarIndex == -1) {
        Load({.VehicleID = Build::Placeholder, .PaintID = Paint::Placeholder}, 250);
    } else if (VData* car = Memory::CurrentRecord()) {
        // Both steps alter the record itself before it is loaded, so the record and the current
        // car start out equal.
        EmptyJugOnce(*car);
        OwnFittedParts(*car);
        Load(*car, 0);  // which makes the header run the dyno
    } else {
        return;
    }
    Memory::VehicleCount = Memory::Garage->CarCount();
    bNewCar = true;
}

void GarageSaves::UpdateVehicle(int id) {
    if (!Memory::Garage) return;
    // The garage totals are written even if there is no car at `id`.
    Memory::Garage->Count = std::to_string(Memory::VehicleCount);
    Memory::Garage->SelectedVehicle = std::to_string(Memory::CarIndex);
    Memory::Garage->VehicleLimit = std::to_string(VGarage::Capacity);

    if (VData* car = Memory::Garage->At(id)) WriteCurrentCar(*car);
}

void GarageSaves::WriteCurrentCar(VData& car) {
    ForEachMirror(car, [](auto& stored, const auto& current) { stored = current; });
    // Build, extended record and paint are stored together, because markers in the two strings
    // refer to ids in the extended record.
    car.VehicleID = Memory::VehicleID;
    car.VehicleExtendedID = Memory::VehicleExtendedID;
    car.PaintID = Memory::PaintID;
    car.Horsepower = std::to_string(Memory::Horsepower);
    car.Class = std::to_string(Memory::Class);
}

// Needs a loaded garage and a slot within Vehicles; neither is checked. The current car is loaded
// again at the end, so changes not yet written to its record are lost.
void GarageSaves::RemoveVehicle(int slot) {
    VGarage& garage = *Memory::Garage;
    garage.Vehicles.erase(garage.Vehicles.begin() + slot);
    CashCharges::CarRemoved(slot);
    // An empty slot at the end keeps the length of Vehicles the same, which AddVehicle uses as its
    // limit.
    garage.Vehicles.emplace_back();
    // When slot 2 goes, a choice of 2 becomes -1, 4 becomes 3, and 1 or -1 stays.
    for (int* backup : garage.backupCarID.Slots())
        if (*backup >= slot) *backup = *backup == slot ? -1 : *backup - 1;
    garage.Count = std::to_string(--Memory::VehicleCount);
    // When slot 2 goes, index 3 becomes 2 and still means the same car. Index 2 becomes 1, the car
    // before, and index 0 stays 0.
    if (Memory::CarIndex >= slot) Memory::CarIndex = std::max(Memory::CarIndex - 1, 0);
    garage.SelectedVehicle = std::to_string(Memory::CarIndex);
    Loadvehicle();
}

bool GarageSaves::AddVehicle(VData car, bool select) {
    const int slot = Memory::VehicleCount;
    // VehicleCount is the first free slot, so a full garage refuses the car and nothing is
    // changed.
    if (!Memory::Garage || slot < 0 || slot >= std::ssize(Memory::Garage->Vehicles)) return false;
    Memory::Garage->Vehicles[slot] = std::make_shared<VData>(std::move(car));
    Memory::Garage->Count = std::to_string(++Memory::VehicleCount);
    if (!select) return true;
    Memory::Garage->SelectedVehicle = std::to_string(slot);
    // Has to be set before Loadvehicle, which loads the car at this index.
    Memory::CarIndex = slot;
    Loadvehicle();
    Memory::RepaintCar = true;
    return true;
}

}  // namespace kestrune
