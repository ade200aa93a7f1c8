#pragma once

#include <array>

#include "carbuild/Field.h"

namespace kestrune {

/// The layout of a car's paint string. Colours are in thousandths, scales in hundredths.
namespace Paint {

inline constexpr int Length = 181;

/// Where one graphic layer lies in the string.
struct Layer {
    static constexpr int Width = 28;

    int position;
    int textureIndex;  ///< in ExtendedVehicleID::texturesID, whose order differs from the string's

    constexpr Field Block() const { return {position, Width}; }
    constexpr Field Texture() const { return {position, 2}; }
    constexpr Field Red() const { return {position + 2, 4}; }
    constexpr Field Green() const { return {position + 6, 4}; }
    constexpr Field Blue() const { return {position + 10, 4}; }
    constexpr Field ScaleX() const { return {position + 14, 3}; }
    constexpr Field PositionX() const { return {position + 17, 4}; }
    constexpr Field ScaleY() const { return {position + 21, 3}; }
    constexpr Field PositionY() const { return {position + 24, 4}; }
};

inline constexpr Field BodyColor{.position = 0, .width = 12};
inline constexpr Field BodyRed{.position = 0, .width = 4};  ///< green and blue follow, four digits each
inline constexpr Layer Lettering1{.position = 12, .textureIndex = 0};
inline constexpr Layer Lettering2{.position = 40, .textureIndex = 3};
inline constexpr Layer Scoop1{.position = 68, .textureIndex = 1};
inline constexpr Layer Scoop2{.position = 96, .textureIndex = 4};
inline constexpr Layer Wing1{.position = 124, .textureIndex = 2};
inline constexpr Layer Wing2{.position = 152, .textureIndex = 5};
inline constexpr Field Trim{.position = 180};

/// In the order of the string.
inline constexpr std::array Layers{Lettering1, Lettering2, Scoop1, Scoop2, Wing1, Wing2};

/// In a layer's texture field: the id is in the extended record.
inline constexpr int ExtendedTextureMarker = 98;

/// The current car's paint before any is loaded.
inline constexpr char Initial[] =
    "0220022402240010001000100010000011001000520875087808751000001100100000100010001000100000110010005208"
    "750878087510000011001000001000100010001000001100100052087508780875100000110010000";
/// The paint of a new car record.
inline constexpr char Default[] =
    "0000020002309910001000100010000001030976001000100010001000000100079599100010001000100000010309760010"
    "001000100010000001000795991000100010001000000103097600100010001000100000010007950";
/// The primer of the placeholder and of the starter car.
inline constexpr char Placeholder[] =
    "0125012501255210001000100010000011001000001000100010001000001100100052100010001000100000110010000010"
    "001000100010000011001000521000100010001000001100100000100010001000100000110010001";

}  // namespace Paint

}  // namespace kestrune
