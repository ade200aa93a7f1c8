#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "carbuild/VData.h"

namespace kestrune {

inline std::array<std::string, 10> TenTimes(const char* text) {
    std::array<std::string, 10> all;
    all.fill(text);
    return all;
}

/// The garage, and the current car as every screen reads and edits it. GoldMenu::Loadvehicle fills these fields from
/// the car's record, and GoldMenu::UpdateVehicle writes them back.
struct CarMemory {
    static inline std::shared_ptr<VGarage> Garage;
    static inline int CarIndex = 0, CarIndexOld = 0;  ///< the current car's slot; -1 for none
    static inline int CarIndexLast = 1;               ///< the slot to return to from the dealership
    static inline int VehicleCount = 0;
    static inline int SelectedVehicle = 0;

    static inline std::string VehicleID = Build::NoCar, VehicleIDOld = Build::NoCar;
    static inline ExtendedVehicleID VehicleExtendedID, VehicleExtendedIDOld;
    static inline std::string PaintID = Paint::Initial, PaintIDOld = Paint::Initial;
    /// The player's own car, while the dealership shows another.
    static inline std::string oldVID, oldPID;
    static inline ExtendedVehicleID oldEVID;
    static inline std::string PlateID = "000-000", PlateIDOld = "000-000";
    static inline std::string VehicleDescription, VehicleDescriptionOld;
    static inline int Horsepower = 250, HorsepowerOld = 250;
    static inline int Class = 0, ClassOld = 0;      ///< 0 none, 1 U/S, 2 N/X, 3 x275, 4 ODR, 5 N/T, 6 OPM, 7 IPM, 8 RvW
    static inline float DialIn = 0, DialInOld = 0;  ///< seconds
    static inline float DelayBox = 0, DelayBoxOld = 0;  ///< seconds
    static inline float DelayBoxBase = 0;               ///< the player's own, put back after a race that overrode it

    // What the car owns
    static inline std::string VehiclePartsInventory = Build::EmptyInventory();
    static inline std::string PowerAdder = "000000000";
    static inline std::string Crate = "0000000000";
    static inline std::string PremiumWheels = "00000000000000";
    static inline std::string PremiumPaint = "00000000000000000000";
    static inline PremiumBits SpecialtyWheels{}, PremiumHoods{}, PremiumWings{}, PremiumTextures{},
        PremiumAccessories{}, PremiumExhausts{};

    // Stickers and lights
    static inline std::string RearSticker = LogoSticker, SideWindowSticker = "Side Window";  ///< rich text
    static inline std::string RearStickerText = "Vostrel", SideWindowStickerText = "Side Window";
    static inline std::optional<int> RearStickerSize = 40, SideWindowStickerSize = 40;
    static inline std::string RearStickerColorHex = "ffffff", SideWindowStickerColorHex = "ffffff";
    static inline bool BoldSide = false, BoldRear = false, ItalicsSide = false, ItalicsRear = false;
    static inline bool AdvancedTextInputRear = false, AdvancedTextInputSide = false;
    static inline int SelectedLettering = 1;  ///< the layer being edited: 1 top, 2 bottom
    static inline bool SpecialtyLightStatus = false;
    static inline bool hasCustomLightsInstalled = false;

    // Requests: anybody sets one, and its one owner acts on it and clears it.
    static inline bool DestroyTheCar = false, RepaintCar = false, DestroyTheSticker = false;
    static inline bool InstallNewWing = false, InstallNewHood = false, InstallNewWheels = false;
    static inline bool InstallPlate = false, InstallHeadLights = false, InstallNewAccessory = false;
    static inline bool Dyno = false;

    // The ten backup cars, each the default car until start-up reads the preferences
    static inline std::string BackupCar = "01010000000000000000", BackupCarOld = BackupCar;  ///< two digits a slot
    static inline std::array<std::string, 10> VehicleIDBackupCar = TenTimes(Build::Default),
                                              PaintIDBackupCar = TenTimes(Paint::Default);

    // The garage's backups on the backend
    static inline std::vector<std::int64_t> BackupTimes;  ///< epoch seconds, newest first
    static inline int maxBackups = 5;

    /// The current car's record; null without a garage or a car.
    static VData* CurrentRecord() { return Garage ? Garage->At(CarIndex) : nullptr; }

    /// Installs a build into the current car. Its record, its inventory and the shown car follow later.
    static void SetExtendedVehicleID(std::string vehicleID, ExtendedVehicleID extendedID);
    static void SetExtendedPaintID(std::string paintID, ExtendedVehicleID extendedID);
    /// Raises the parts inventory to the current build.
    static void UpdateVehiclePartsInventory();
};

}  // namespace kestrune
