/*
 * Converts between a paint string of decimal digits and a Livery with colour shares and vectors.
 * ParsePaintID and Compose mirror each other through the fields of Paint, so a unit changed on one
 * side must change on the other. A texture id from 100 up is written as a marker, and the id
 * itself travels in the list from TextureIDs; the string is complete only with that list.
 * IsSoundPaint is the test to make before parsing.
 */
#include "shop/paint/Livery.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace kestrune {
namespace {

constexpr float ColorUnits = 1000, ScaleUnits = 100;
constexpr int FirstExtendedTexture = 100;

// Rounds instead of cutting off, since a binary fraction times its unit can fall just short of the
// whole number and would then lose one.
void Write(std::string& digits, const Field& field, float value) { field.Write(digits, std::lround(value)); }

/// Green and blue follow red.
Color ReadColor(std::string_view digits, const Field& red) {
    const auto share = [&](int index) { return red.Shifted(index * red.width).Read(digits) / ColorUnits; };
    return {share(0), share(1), share(2)};
}

void WriteColor(std::string& digits, const Field& red, const Color& color) {
    int index = 0;
    for (const float share : {color.r, color.g, color.b})
        Write(digits, red.Shifted(index++ * red.width), share * ColorUnits);
}

}  // namespace

std::string PaintBlock::Compose() const {
    constexpr Paint::Layer Layout{};
    std::string digits(Paint::Layer::Width, '0');
    // An id of 42 is written as it is; an id of 150 leaves only the marker here.
    Layout.Texture().Write(digits, id < FirstExtendedTexture ? id : Paint::ExtendedTextureMarker);
    WriteColor(digits, Layout.Red(), color);
    Write(digits, Layout.ScaleX(), scale.x * ScaleUnits);
    Write(digits, Layout.ScaleY(), scale.y * ScaleUnits);
    Write(digits, Layout.PositionX(), position.x);
    Write(digits, Layout.PositionY(), position.y);
    return digits;
}

Livery Livery::ParsePaintID(std::string_view paint, const ExtendedVehicleID& extended) {
    Livery livery{.bodyColor = ReadColor(paint, Paint::BodyRed), .trim = Paint::Trim.Read(paint)};
    std::ranges::transform(Paint::Layers, livery.blocks.begin(), [&](const Paint::Layer& layer) {
        // Positions are taken as they stand, but scales are stored in hundredths, so 150 reads as
        // 1.5.
        return PaintBlock{.id = TextureOf(layer, paint, extended),
                          .color = ReadColor(paint, layer.Red()),
                          .position = Vec2(layer.PositionX().Read(paint), layer.PositionY().Read(paint)),
                          .scale = Vec2(layer.ScaleX().Read(paint), layer.ScaleY().Read(paint)) / ScaleUnits};
    });
    return livery;
}

std::string Livery::Compose() const {
    std::string paint(Paint::Length, '0');
    WriteColor(paint, Paint::BodyRed, bodyColor);
    // Each block is composed as a string of its own, and Block() then sets it at its layer's place
    // in the whole.
    for (int slot = 0; slot < SlotCount; ++slot) Paint::Layers[slot].Block().Write(paint, blocks[slot].Compose());
    Paint::Trim.Write(paint, trim);
    return paint;
}

ExtendedVehicleID::Textures Livery::TextureIDs() const {
    ExtendedVehicleID::Textures ids{};
    // The list has its own order, given by textureIndex, so a slot number must not be used as an
    // index into it.
    for (int slot = 0; slot < SlotCount; ++slot) ids[Paint::Layers[slot].textureIndex] = blocks[slot].id;
    return ids;
}

bool IsSoundPaint(std::string_view paint, const ExtendedVehicleID& extended) {
    // Digits beyond Paint::Length are neither required nor checked.
    if (std::ssize(paint) < Paint::Length || !IsAllDigits(paint.substr(0, Paint::Length))) return false;
    return extended.texturesID || std::ranges::none_of(Paint::Layers, [&](const Paint::Layer& layer) {
               return layer.Texture().Read(paint) == Paint::ExtendedTextureMarker;
           });
}

}  // namespace kestrune
