#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "carbuild/Paint.h"

namespace kestrune {

/// The values of a car that do not fit its digit strings. Markers in the build and the paint say where they apply.
struct ExtendedVehicleID {
    using Textures = std::array<int, 6>;
    /// Its custom type code in the room service.
    static constexpr std::uint8_t TypeCode = 0x20;

    int bodyID = 0;
    int hoodID = 0;
    int wingID = 0;
    std::optional<Textures> texturesID;  ///< by Paint::Layer::textureIndex; missing until a paint is installed
    std::vector<int> accessoriesID;

    bool operator==(const ExtendedVehicleID&) const = default;

    /// Lets the room service carry the record in a car's creation data, under `TypeCode`.
    static void RegisterCustomType();
    static std::vector<std::uint8_t> Serialize(const ExtendedVehicleID& record);
    /// Bytes that are too short give the default record.
    static ExtendedVehicleID Deserialize(std::span<const std::uint8_t> data);
    /// Two bytes an id: throws std::out_of_range for one outside 0 to 65535.
    static std::vector<std::uint8_t> SerializeAccessories(const std::vector<int>& accessoryIDs);
    static std::vector<int> DeserializeAccessories(std::span<const std::uint8_t> data);
};

/// Which of 96 premium parts of one kind a car owns.
using PremiumBits = std::array<std::int32_t, 3>;

/// The id that bit 0 of each set stands for.
namespace FirstPremiumID {
inline constexpr int Hood = 10;
inline constexpr int Wing = 10;
inline constexpr int Accessory = 0;
inline constexpr int Texture = 102;
inline constexpr int SpecialtyWheel = 30;
}  // namespace FirstPremiumID

/// An id outside the set is never owned, and setting it does nothing.
bool OwnsPremiumPart(const PremiumBits& bits, int firstID, int id);
void SetPremiumPart(PremiumBits& bits, int firstID, int id, bool owned = true);

/// Moves the build's body id into the record, and leaves the marker in its place.
void InstallBuild(std::string& build, ExtendedVehicleID& extended);
/// Moves the paint's six texture ids into the record, and leaves the marker in their places.
void InstallPaint(std::string& paint, ExtendedVehicleID& extended);
/// The texture id of a layer, from the paint or the record; 0 if neither has it.
int TextureOf(const Paint::Layer& layer, std::string_view paint, const ExtendedVehicleID& extended);

}  // namespace kestrune
