/*
 * Checks how a car record moves between its garage slot and the loose working values in Memory.
 * Loading fills those values from the slot at CarIndex, and UpdateVehicle writes them back as
 * text. Both tests also follow the body id as it leaves the digit string for the extended id.
 */
#include <gtest/gtest.h>

#include "carbuild/GarageSaves.h"
#include "core/Memory.h"

namespace kestrune {
namespace {

/// A car as the dealership or the starter gift makes it: a real body id, parts fitted, nothing in its inventory.
VData GivenCar() {
    return {.VehicleID = Build::EngineParts.With(Build::Body.With(Build::Default, 7), "222223321"), .Class = "3"};
}

TEST(CarRecord, LoadingMakesTheCarCurrentWithoutCountingAsAnEdit) {
    Memory::Garage = std::make_shared<VGarage>();
    GarageSaves::AddVehicle(GivenCar(), false);
    Memory::CarIndex = 0;
    GarageSaves::Loadvehicle();

    // The body digits no longer read 7 after loading, yet the lookup below still answers 7.
    EXPECT_TRUE(Memory::VehicleID.starts_with("99"));
    EXPECT_EQ(Memory::GetVehicleBodyId(), 7);
    EXPECT_EQ(Memory::Horsepower, 0) << "the header computes it";
    EXPECT_EQ(std::pair(Memory::Class, Memory::ClassOld), std::pair(3, 3));
    // Each Old value must match its current one, or the fresh load would look like an edit.
    EXPECT_EQ(Memory::VehicleIDOld, Memory::VehicleID);
    EXPECT_EQ(Memory::VehicleExtendedIDOld, Memory::VehicleExtendedID);
    EXPECT_EQ(Memory::PaintIDOld, Memory::PaintID);
    EXPECT_EQ(Build::EngineParts.Text(Memory::VehiclePartsInventory), "222223321") << "it owns what came fitted";

    Memory::Horsepower = 1234;
    GarageSaves::UpdateVehicle(0);
    const VData& record = *Memory::CurrentRecord();
    EXPECT_EQ(std::pair(record.Horsepower, record.Class), std::pair(std::string("1234"), std::string("3")));
    EXPECT_EQ(record.GetVehicleBodyID(), 7);

    // With no slot selected, loading fills in a placeholder car: 250 horsepower and body 1.
    Memory::CarIndex = -1;
    GarageSaves::Loadvehicle();
    EXPECT_EQ(Memory::Horsepower, 250);
    EXPECT_EQ(Memory::VehicleID, Build::Body.With(Build::Placeholder, Build::ExtendedBodyMarker));
    EXPECT_EQ(Memory::GetVehicleBodyId(), 1);
    EXPECT_EQ(Memory::Garage->At(0)->Horsepower, "1234") << "the placeholder leaves the garage alone";
}

TEST(CarRecord, InstallsABuildLikeTheCurrentCar) {
    VData car;
    // The extended id names no body here, so the 7 must come from the digits.
    car.SetExtendedVehicleID(Build::Body.With(Build::Default, 7) + "0", {.hoodID = 12});
    EXPECT_EQ(car.VehicleID, Build::Body.With(Build::Default, Build::ExtendedBodyMarker)) << "cut to 100 digits";
    EXPECT_EQ(car.GetVehicleBodyID(), 7);
    EXPECT_EQ(car.VehicleExtendedID.hoodID, 12);
    // The digits now hold only the marker, so bodyID decides: 100.
    car.SetExtendedVehicleID(car.VehicleID, {.bodyID = 100});
    EXPECT_EQ(car.GetVehicleBodyID(), 100);
}

}  // namespace

}  // namespace kestrune
