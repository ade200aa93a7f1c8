/*
 * Stores a car's build with its extended part and reads the garage's counters from their text.
 */
#include "carbuild/VData.h"

#include "carbuild/BuildQueries.h"
#include "carbuild/GarageSaves.h"
#include "platform/base/Format.h"

namespace kestrune {

void VData::SetExtendedVehicleID(std::string vehicleID, ExtendedVehicleID extendedID) {
    InstallBuild(vehicleID, extendedID);
    VehicleID = vehicleID.substr(0, Build::Length);
    VehicleExtendedID = std::move(extendedID);
}

int VData::GetVehicleBodyID() const { return BuildQueries::GetVehicleBodyId(VehicleID, VehicleExtendedID); }

// Text that isn't a number, or a negative number, counts as no cars.
int VGarage::CarCount() const { return std::max(ParseInt(Count).value_or(0), 0); }

// Unreadable text gives -1, for which `At` returns null.
int VGarage::SelectedIndex() const { return ParseInt(SelectedVehicle).value_or(-1); }

int VGarage::CurrentSaveVersion() { return GarageSaves::saveVersion; }

}  // namespace kestrune
