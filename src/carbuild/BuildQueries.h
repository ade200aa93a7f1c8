#pragma once

#include <string_view>
#include <vector>

#include "carbuild/ExtendedVehicleID.h"

namespace kestrune {

struct Accessory;

/// What `Memory` can tell about a build. Throughout, the body id 0 and an empty string mean the current car's.
struct BuildQueries {
    /// A real racer's number, 1 to 23, or 0 for any other car.
    using RealRacer = int;
    /// Their body ids, by number - 1.
    static constexpr std::array RealRacerBodies{65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77,
                                                79, 80, 81, 82, 84, 85, 88, 90, 93, 94, 96};

    static inline int iVehicleID = 0;                    ///< the body whose class was tested last
    static inline int FrontEndHoodMenuFirebirdHack = 0;  ///< the hood that the hood page shows on body 91

    // Ids that may lie in the extended record
    static int GetVehicleBodyId(std::string_view vehicleID, const ExtendedVehicleID& extendedID);
    static int GetVehicleHoodID(std::string_view vehicleID, const ExtendedVehicleID& extendedID);
    static int GetVehicleWingID(std::string_view vehicleID, const ExtendedVehicleID& extendedID);
    static int GetVehicleBodyId();
    static int GetVehicleHoodID();
    static int GetVehicleWingID();
    static int GetVehicleLettering1TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID);
    static int GetVehicleScoop1TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID);
    static int GetVehicleWing1TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID);
    static int GetVehicleLettering2TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID);
    static int GetVehicleScoop2TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID);
    static int GetVehicleWing2TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID);

    // Bodies
    static bool IsSteelBody(int bodyID = 0);
    static bool IsProMod(int bodyID = 0);
    static bool IsRoadster(int bodyID = 0);
    static bool IsFDragster(int bodyID = 0);
    static bool IsAltered(int bodyID = 0);
    static bool IsDragster(int bodyID = 0);
    static bool HasWheelie(int bodyID = 0);
    static RealRacer IsRealRacer(int bodyID = 0);
    /// The racer's number if the car wears that racer's own livery.
    static RealRacer HasCustomPaint(int bodyID, std::string_view paintID, const ExtendedVehicleID& extendedID);
    static bool HasCustomBody(std::string_view vehicleID, int bodyID);
    static bool HasCustomLights();
    static bool CustomLightsStatus();
    /// Whether the lettering textures give a racer its stripes (RS) or its vinyl top.
    static bool HasRS(int bodyID, int topTexture, int bottomTexture);
    static bool HasRS2(int bodyID, int texture);
    static bool HasTop(int bodyID, int topTexture, int bottomTexture);
    static bool HasTop2(int bodyID, int texture);

    // Wheels and tyres
    static bool IsStandardWheel(int wheelID);
    static bool IsPremiumWheel(int wheelID);
    static bool IsSpecialtyWheel(int wheelID);
    static bool IsBigWheel(int wheelID);
    static bool IsProTouring(int wheelID);
    static bool IsNormalWheel(int wheelID);
    static bool HasBigWheelInstalled(std::string_view vehicleID = {});
    /// Whether that position of the current build belongs to the id of a specialty wheel.
    static bool HasSpecialtyWheelsEquipped(int position);
    static bool HasRadialTiresInstalled();
    static bool IsBigWheelAvailable(int bodyID = 0);
    static bool IsBigWheelSlammedAvailable();
    static bool IsSpecialtyWheelAvailable(int bodyID = 0);

    // Premium parts
    static bool HasPurchasedPremiumPart(const PremiumBits& purchased, int premiumIDStart, int id);
    static bool IsAccessoryInstalled(int accessoryID, const ExtendedVehicleID& extendedID);
    /// Defined beside the list of a body's optional models.
    static std::vector<Accessory> GetPossibleVehicleAccessories(int bodyID);
};

}  // namespace kestrune
