/*
 * Answers questions about a car from its build string, paint string and extended record: which
 * body, wing and hood it has, what class the body falls in, what livery and wheels it wears. Where
 * a body id or string may be left out, BodyOrCurrent and BuildOrCurrent fall back to the current
 * car in Memory. The body class tests also write iVehicleID through Tested, so they are not free
 * of side effects.
 */
#include "carbuild/BuildQueries.h"

#include <algorithm>
#include <initializer_list>

#include "core/Memory.h"

namespace kestrune {
namespace {

/// A racer's own livery: the layer that carries it, and the range of its texture ids.
struct Livery {
    int body;
    Paint::Layer layer;
    int firstTexture, lastTexture;
};

// Both ends of a texture range count. Body 82 alone has several ids, 82 to 85; the others accept a
// single one.
constexpr Livery Liveries[] = {
    {65, Paint::Lettering2, 72, 72}, {66, Paint::Lettering2, 74, 74}, {68, Paint::Lettering2, 75, 75},
    {74, Paint::Lettering2, 77, 77}, {82, Paint::Lettering2, 82, 85}, {85, Paint::Lettering2, 75, 75},
    {88, Paint::Lettering1, 76, 76}, {90, Paint::Lettering1, 76, 76},
};

/// The texture id that stands for a racer's stripes or vinyl top.
constexpr int RacerGraphic = 80;

bool Between(int value, int first, int last) { return value >= first && value <= last; }

bool Among(int value, std::initializer_list<int> choices) { return std::ranges::count(choices, value) > 0; }

int BodyOrCurrent(int bodyID) { return bodyID < 1 ? Memory::GetVehicleBodyId() : bodyID; }

// Stores the resolved id, so after a call with 0 it is the current car's body, not 0. HasWheelie
// and IsRealRacer use BodyOrCurrent and leave it alone.
int Tested(int bodyID) { return Memory::iVehicleID = BodyOrCurrent(bodyID); }

// The result may point into Memory::VehicleID, so it must be used before that changes.
std::string_view BuildOrCurrent(std::string_view build) { return build.empty() ? Memory::VehicleID : build; }

// A field of one or two digits cannot hold large ids, so a marker sends the reader to the extended
// record: a body field of 99 gives extendedID.bodyID, one of 42 gives 42.
int Resolve(int digits, int marker, int extended) { return digits == marker ? extended : digits; }

}  // namespace

int BuildQueries::GetVehicleBodyId(std::string_view vehicleID, const ExtendedVehicleID& extendedID) {
    return Resolve(Build::Body.Read(vehicleID), Build::ExtendedBodyMarker, extendedID.bodyID);
}

int BuildQueries::GetVehicleHoodID(std::string_view vehicleID, const ExtendedVehicleID& extendedID) {
    return Resolve(Build::Hood.Read(vehicleID), Build::ExtendedPartMarker, extendedID.hoodID);
}

int BuildQueries::GetVehicleWingID(std::string_view vehicleID, const ExtendedVehicleID& extendedID) {
    return Resolve(Build::Wing.Read(vehicleID), Build::ExtendedPartMarker, extendedID.wingID);
}

int BuildQueries::GetVehicleBodyId() { return GetVehicleBodyId(Memory::VehicleID, Memory::VehicleExtendedID); }
int BuildQueries::GetVehicleHoodID() { return GetVehicleHoodID(Memory::VehicleID, Memory::VehicleExtendedID); }
int BuildQueries::GetVehicleWingID() { return GetVehicleWingID(Memory::VehicleID, Memory::VehicleExtendedID); }

int BuildQueries::GetVehicleLettering1TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID) {
    return TextureOf(Paint::Lettering1, paintID, extendedID);
}
int BuildQueries::GetVehicleScoop1TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID) {
    return TextureOf(Paint::Scoop1, paintID, extendedID);
}
int BuildQueries::GetVehicleWing1TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID) {
    return TextureOf(Paint::Wing1, paintID, extendedID);
}
int BuildQueries::GetVehicleLettering2TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID) {
    return TextureOf(Paint::Lettering2, paintID, extendedID);
}
int BuildQueries::GetVehicleScoop2TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID) {
    return TextureOf(Paint::Scoop2, paintID, extendedID);
}
int BuildQueries::GetVehicleWing2TextureID(std::string_view paintID, const ExtendedVehicleID& extendedID) {
    return TextureOf(Paint::Wing2, paintID, extendedID);
}

// Together with the five tests below, this splits the ids 1 to 100 without gap or overlap, so a
// changed range needs its neighbour changed too.
bool BuildQueries::IsSteelBody(int bodyID) {
    const int body = Tested(bodyID);
    return Between(body, 1, 30) || Between(body, 40, 51) || Between(body, 60, 63) || Between(body, 66, 100);
}

bool BuildQueries::IsProMod(int bodyID) {
    const int body = Tested(bodyID);
    return Between(body, 31, 39) || Between(body, 64, 65);
}

bool BuildQueries::IsRoadster(int bodyID) { return Tested(bodyID) == 52; }
bool BuildQueries::IsFDragster(int bodyID) { return Between(Tested(bodyID), 53, 55); }
bool BuildQueries::IsAltered(int bodyID) { return Between(Tested(bodyID), 56, 58); }
bool BuildQueries::IsDragster(int bodyID) { return Tested(bodyID) == 59; }

bool BuildQueries::HasWheelie(int bodyID) {
    const int body = BodyOrCurrent(bodyID);
    return Between(body, 69, 100) && !Among(body, {78, 83, 85, 86});
}

// The number is the position plus one: body 68 is third in the list and gives 3. Reordering the
// list would renumber the racers.
BuildQueries::RealRacer BuildQueries::IsRealRacer(int bodyID) {
    const auto found = std::ranges::find(RealRacerBodies, BodyOrCurrent(bodyID));
    return found == RealRacerBodies.end() ? 0 : static_cast<int>(found - RealRacerBodies.begin()) + 1;
}

BuildQueries::RealRacer BuildQueries::HasCustomPaint(int bodyID, std::string_view paintID,
                                                     const ExtendedVehicleID& extendedID) {
    const int body = BodyOrCurrent(bodyID);
    const auto livery = std::ranges::find(Liveries, body, &Livery::body);
    if (livery == std::end(Liveries)) return 0;
    // Without a paint string both the paint and the extended record come from Memory, and the
    // extendedID passed in is ignored, so that the two belong to the same car.
    const int texture = paintID.empty() ? TextureOf(livery->layer, Memory::PaintID, Memory::VehicleExtendedID)
                                        : TextureOf(livery->layer, paintID, extendedID);
    // On body 82 a Lettering2 texture of 84 lies in 82 to 85 and gives racer 16; a texture of 86
    // gives 0.
    return Between(texture, livery->firstTexture, livery->lastTexture) ? IsRealRacer(body) : 0;
}

bool BuildQueries::HasCustomBody(std::string_view vehicleID, int bodyID) {
    const int body = BodyOrCurrent(bodyID);
    if (body == 92) return Build::WheelieBars.Read(BuildOrCurrent(vehicleID)) == 0;
    if (body != 91) return false;
    // On this screen the hood being shown counts, not the one in the build.
    if (Memory::GameScreen == "PaintHood") return FrontEndHoodMenuFirebirdHack == 0;
    return Build::Hood.Read(BuildOrCurrent(vehicleID)) == 0;
}

bool BuildQueries::HasCustomLights() { return GetVehicleBodyId() == 94 && Build::Wing.Read(Memory::VehicleID) == 7; }

bool BuildQueries::CustomLightsStatus() { return Memory::hasCustomLightsInstalled && Memory::SpecialtyLightStatus; }

// Body 80 has its own texture, 84, and looks at the top alone. The other bodies listed in HasRS2
// accept texture 80 at the top or the bottom, except body 79: it is also listed in HasTop2, so
// there the top texture tells the stripes and the bottom one the vinyl top.
bool BuildQueries::HasRS(int bodyID, int topTexture, int bottomTexture) {
    if (bodyID == 80) return topTexture == 84;
    return HasRS2(bodyID, topTexture) || (bodyID != 79 && HasRS2(bodyID, bottomTexture));
}

bool BuildQueries::HasRS2(int bodyID, int texture) {
    return texture == RacerGraphic && Among(bodyID, {69, 70, 77, 79, 94});
}

bool BuildQueries::HasTop(int bodyID, int topTexture, int bottomTexture) {
    return HasTop2(bodyID, bottomTexture) || (bodyID != 79 && HasTop2(bodyID, topTexture));
}

bool BuildQueries::HasTop2(int bodyID, int texture) { return texture == RacerGraphic && Among(bodyID, {75, 79}); }

bool BuildQueries::IsStandardWheel(int wheelID) { return Between(wheelID, 1, 6); }
bool BuildQueries::IsPremiumWheel(int wheelID) { return Between(wheelID, 10, 22); }
bool BuildQueries::IsSpecialtyWheel(int wheelID) { return Between(wheelID, 30, 40); }
bool BuildQueries::IsBigWheel(int wheelID) { return Among(wheelID, {30, 31, 32, 33, 37, 38, 40}); }
bool BuildQueries::IsProTouring(int wheelID) { return Between(wheelID, 34, 36); }
// Wheel 39 is normal although it lies in the specialty range of 30 to 40; the rest of that range
// is split between IsBigWheel and IsProTouring.
bool BuildQueries::IsNormalWheel(int wheelID) { return wheelID < 23 || wheelID == 39; }

bool BuildQueries::HasBigWheelInstalled(std::string_view vehicleID) {
    const std::string_view build = BuildOrCurrent(vehicleID);
    return IsBigWheel(Build::FrontWheel.Read(build)) || IsBigWheel(Build::RearWheel.Read(build));
}

bool BuildQueries::HasSpecialtyWheelsEquipped(int position) {
    return Build::IsSpecialtyWheelAt(Memory::VehicleID, position);
}

bool BuildQueries::HasRadialTiresInstalled() {
    constexpr int FirstSlick = 4;
    // An unreadable digit counts as the first slick and gives false; 0 to 3, street tyres and drag
    // radials, give true.
    return Build::RearTire.TryRead(Memory::VehicleID).value_or(FirstSlick) < FirstSlick;
}

// Goes through IsSteelBody, so it sets iVehicleID as well.
bool BuildQueries::IsBigWheelAvailable(int bodyID) { return IsSteelBody(bodyID); }

bool BuildQueries::IsBigWheelSlammedAvailable() {
    return Among(GetVehicleBodyId(), {6, 11, 42, 51, 61, 63, 66, 67, 71, 75, 83, 84, 86, 88, 91, 92, 93, 94, 97, 98});
}

bool BuildQueries::IsSpecialtyWheelAvailable(int) { return false; }

bool BuildQueries::HasPurchasedPremiumPart(const PremiumBits& purchased, int premiumIDStart, int id) {
    return OwnsPremiumPart(purchased, premiumIDStart, id);
}

bool BuildQueries::IsAccessoryInstalled(int accessoryID, const ExtendedVehicleID& extendedID) {
    return std::ranges::count(extendedID.accessoriesID, accessoryID) > 0;
}

}  // namespace kestrune
