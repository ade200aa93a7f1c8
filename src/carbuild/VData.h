#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "carbuild/Build.h"
#include "carbuild/ExtendedVehicleID.h"
#include "carbuild/Paint.h"

namespace kestrune {

/// The rear window's sticker until the player writes one.
inline constexpr char LogoSticker[] =
    "<size=36><size=+12>V</size>ostrel<color=green><i><sup>2!</sup></i></color></size>";

/// One car of the garage. Some numbers are kept as text, as the saves have them.
struct VData {
    std::string VehicleID = Build::Default;
    std::string PaintID = Paint::Default;
    std::string VehicleDescription = "New Car";
    std::string PremiumWheels = "0000000000000";
    PremiumBits SpecialtyWheels{};
    std::string PowerAdder = "000000000";  ///< one flag for each adder owned
    std::string Crate = "0000000000";      ///< one flag for each crate engine owned
    std::string Horsepower = "250";
    std::string VehiclePartsInventory = Build::EmptyInventory();
    std::string Class = "0";
    std::string RearSticker = LogoSticker;
    std::string RearStickerSimple = "Vivudevo";
    std::string SideWindowSticker = "Side Window";
    std::string SideWindowStickerSimple = "Side Window";
    int RearStickerSize = 0;
    int SideWindowStickerSize = 0;
    int OldIndex = 9999;  ///< the car's number in a version-0 save
    float DialIn = 10;    ///< seconds
    float DelayBox = 0;   ///< seconds
    std::string Plate = "000-000";
    std::string InstantCenter = "200200";  ///< a saved Build::CenterOfGravity
    ExtendedVehicleID VehicleExtendedID;
    PremiumBits hoods{};
    PremiumBits textures{};
    PremiumBits wings{};
    PremiumBits accessories{};
    PremiumBits exhausts{};

    void SetExtendedVehicleID(std::string vehicleID, ExtendedVehicleID extendedID);
    int GetVehicleBodyID() const;
    std::shared_ptr<VData> Clone() const { return std::make_shared<VData>(*this); }
    bool operator==(const VData&) const = default;
};

/// For each racing class, the garage slot of the car chosen for its races, or -1.
struct BackupCarID {
    int UltraStreet = -1;
    int NitrousX = -1;
    int X275 = -1;
    int Odr = -1;
    int NoTime = -1;
    int Opm = -1;
    int Ipm = -1;
    int Rvw = -1;

    /// In the order of the class numbers 1 to 8.
    std::array<int*, 8> Slots() { return {&UltraStreet, &NitrousX, &X275, &Odr, &NoTime, &Opm, &Ipm, &Rvw}; }
    bool operator==(const BackupCarID&) const = default;
};

/// The player's cars.
struct VGarage {
    static constexpr int Capacity = 200;

    /// Slots 0 to Count - 1 hold cars. Move the pointers to reorder them: a purchase in flight knows its car by that.
    std::vector<std::shared_ptr<VData>> Vehicles = std::vector<std::shared_ptr<VData>>(Capacity);
    std::string Count = "0";
    std::string VehicleLimit = "200";
    std::string BackupCar;  ///< carried along from version-0 saves
    BackupCarID backupCarID;
    std::string SelectedVehicle = "-1";
    std::optional<std::string> loginname;  ///< the owner: a player id or "Guest"
    std::string GameVersion = "3.10";
    int GarageVersion = CurrentSaveVersion();

    /// The car in a slot; null for an empty slot and for any index outside the garage.
    VData* At(int index) const { return index >= 0 && index < std::ssize(Vehicles) ? Vehicles[index].get() : nullptr; }
    /// `Count` and `SelectedVehicle` as numbers.
    int CarCount() const;
    int SelectedIndex() const;

private:
    static int CurrentSaveVersion();
};

}  // namespace kestrune
