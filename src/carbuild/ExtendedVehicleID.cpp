/*
 * Packs a car's extended record into bytes for the room service, keeps owned premium parts as
 * bits, and moves body and texture ids out of the digit strings into the record. After an install
 * the string holds a marker and the record holds the id, so the two have to travel together.
 * TextureOf reads a layer from whichever of them has it.
 */
#include "carbuild/ExtendedVehicleID.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "carbuild/Build.h"
#include "platform/rooms/CustomType.h"

namespace kestrune {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Textures flag, accessory count, two bytes of body id, then one byte each for hood and wing.
// Serialize and Deserialize must agree on this order.
constexpr size_t HeadSize = 6;
// Six texture ids of two bytes each.
constexpr size_t TexturesSize = 12;
constexpr int BitsPerWord = 32;

void AppendShorts(Bytes& bytes, std::span<const int> values) {
    for (const int value : values) {
        // Low byte first: 300 becomes 44 and 1, and ReadShorts gives back 44 + 256. Higher bits
        // are dropped.
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
}

/// An odd last byte is ignored.
std::vector<int> ReadShorts(std::span<const std::uint8_t> bytes) {
    std::vector<int> values;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) values.push_back(bytes[i] | bytes[i + 1] << 8);
    return values;
}

// Three words give indexes 0 to 95. Callers check this before they work out a word, since other
// indexes would reach outside the array.
bool IsInSet(const PremiumBits& bits, int index) { return index >= 0 && index < BitsPerWord * std::ssize(bits); }

/// The word of the set that holds a premium id, and its bit there.
struct PremiumPartBit {
    int blockIndex;
    std::int32_t mask;
};

PremiumPartBit EncodePremiumPartID(int id, int idStart) {
    // Texture 140 in a set that starts at 102 has index 38: word 1, bit 6, mask 64. The shift is
    // unsigned because bit 31 is used too.
    const int index = id - idStart;
    return {index / BitsPerWord, static_cast<std::int32_t>(1u << index % BitsPerWord)};
}

}  // namespace

void ExtendedVehicleID::RegisterCustomType() {
    CustomType<ExtendedVehicleID>::Register(TypeCode, Serialize, Deserialize);
}

Bytes ExtendedVehicleID::Serialize(const ExtendedVehicleID& record) {
    // The count has one byte, so accessories past the first 255 are left out.
    const auto count = static_cast<std::uint8_t>(std::min<size_t>(record.accessoriesID.size(), UINT8_MAX));
    Bytes bytes{record.texturesID.has_value(), count};
    AppendShorts(bytes, std::array{record.bodyID});
    bytes.push_back(static_cast<std::uint8_t>(record.hoodID));
    bytes.push_back(static_cast<std::uint8_t>(record.wingID));
    if (record.texturesID) AppendShorts(bytes, *record.texturesID);
    AppendShorts(bytes, std::span(record.accessoriesID).first(count));
    return bytes;
}

ExtendedVehicleID ExtendedVehicleID::Deserialize(std::span<const std::uint8_t> data) {
    if (data.size() < HeadSize) return {};
    ExtendedVehicleID record{.bodyID = data[2] | data[3] << 8, .hoodID = data[4], .wingID = data[5]};
    auto rest = data.subspan(HeadSize);
    if (data[0] == 1) {
        // Data cut off within the textures gives the default record, not a half-filled one.
        if (rest.size() < TexturesSize) return {};
        std::ranges::copy(ReadShorts(rest.first(TexturesSize)), record.texturesID.emplace().begin());
        rest = rest.subspan(TexturesSize);
    }
    // The count only tells whether ids follow. They are read to the end of the data, so nothing
    // else may be put after them.
    if (data[1] != 0) record.accessoriesID = ReadShorts(rest);
    return record;
}

Bytes ExtendedVehicleID::SerializeAccessories(const std::vector<int>& accessoryIDs) {
    // Cut to two bytes, the id would come back as another accessory.
    for (const int id : accessoryIDs)
        if (id < 0 || id > UINT16_MAX)
            throw std::out_of_range(fmt::format("accessory id {} does not fit in two bytes", id));
    Bytes bytes;
    AppendShorts(bytes, accessoryIDs);
    return bytes;
}

std::vector<int> ExtendedVehicleID::DeserializeAccessories(std::span<const std::uint8_t> data) {
    return ReadShorts(data);
}

bool OwnsPremiumPart(const PremiumBits& bits, int firstID, int id) {
    if (!IsInSet(bits, id - firstID)) return false;
    const PremiumPartBit part = EncodePremiumPartID(id, firstID);
    return (bits[part.blockIndex] & part.mask) != 0;
}

void SetPremiumPart(PremiumBits& bits, int firstID, int id, bool owned) {
    if (!IsInSet(bits, id - firstID)) return;
    const PremiumPartBit part = EncodePremiumPartID(id, firstID);
    std::int32_t& word = bits[part.blockIndex];
    // Only this part's bit changes; the other 31 in the word stay.
    word = owned ? word | part.mask : word & ~part.mask;
}

void InstallBuild(std::string& build, ExtendedVehicleID& extended) {
    // A build that already has the marker keeps the body id in the record, so installing twice
    // does no harm.
    if (const int body = Build::Body.Read(build); body != Build::ExtendedBodyMarker) extended.bodyID = body;
    Build::Body.Write(build, Build::ExtendedBodyMarker);
}

void InstallPaint(std::string& paint, ExtendedVehicleID& extended) {
    // Collected apart from the record, because TextureOf may still need the record's old ids for
    // layers that are already marked.
    ExtendedVehicleID::Textures textures{};
    for (const Paint::Layer& layer : Paint::Layers) {
        // Has to come before the marker is written, which overwrites the id in the paint.
        textures[layer.textureIndex] = TextureOf(layer, paint, extended);
        layer.Texture().Write(paint, Paint::ExtendedTextureMarker);
    }
    extended.texturesID = textures;
}

int TextureOf(const Paint::Layer& layer, std::string_view paint, const ExtendedVehicleID& extended) {
    const int id = layer.Texture().Read(paint);
    // An id in the paint wins over the record, so a newly chosen texture replaces the one
    // installed before.
    if (id != Paint::ExtendedTextureMarker) return id;
    return extended.texturesID ? (*extended.texturesID)[layer.textureIndex] : 0;
}

}  // namespace kestrune
