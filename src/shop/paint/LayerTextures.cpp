/*
 * Turns the ids of a livery's blocks into loaded pictures. For each slot `PictureOf` looks up the
 * id in a table of ranges, and `LoadLayerPictures` loads what that says or leaves the slot's
 * texture alone, so the result can depend on what the slots held before. `LoadZeroedTextures`
 * changes ids and loads nothing, so it has to run before the pictures are chosen to have an effect
 * on them.
 */
#include "shop/paint/LayerTextures.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/Resources.h"
#include "shop/body/ResourceFiles.h"
#include "shop/paint/LetteringTextures.h"

namespace kestrune {
namespace {

constexpr int BuilderTexture = 52;  // rust and wear
constexpr int Rust = 99;

// The id's own texture, texture 0, whatever the slot already holds, or the wear texture 52.
enum Picture { Own, Blank, Keep, Rusty };

struct IdRange {
    // Inclusive; a range starts after the last id of the row before, so the rows must stay in
    // rising order for the binary search.
    int last;
    std::array<Picture, Livery::SlotCount> pictures;
};

/// The ids from 72 to 90 belong to racers' liveries. Most of them switch model parts and have no picture.
constexpr std::array<IdRange, 14> IdRanges{{
    {71, {Own, Own, Own, Own, Own, Own}},
    {72, {Blank, Own, Blank, Own, Own, Own}},
    {73, {Blank, Blank, Blank, Blank, Blank, Blank}},
    {75, {Blank, Own, Blank, Own, Own, Own}},
    {76, {Blank, Blank, Blank, Blank, Blank, Blank}},
    {77, {Blank, Own, Blank, Own, Blank, Own}},
    {78, {Blank, Blank, Blank, Blank, Blank, Blank}},
    {79, {Own, Own, Blank, Keep, Keep, Keep}},
    {83, {Blank, Blank, Blank, Keep, Keep, Keep}},
    {84, {Blank, Blank, Blank, Blank, Blank, Blank}},
    {85, {Blank, Blank, Keep, Keep, Keep, Keep}},
    {90, {Keep, Blank, Keep, Keep, Keep, Keep}},
    {98, {Keep, Keep, Keep, Keep, Keep, Keep}},
    {Rust, {Rusty, Rusty, Keep, Keep, Keep, Keep}},
}};

Picture PictureOf(const Livery& livery, int slot) {
    // Rust on either layer of the body covers both layers of the scoop, whatever their own ids
    // are. The wing goes by its own id.
    const bool rustyBody = livery.blocks[Livery::Lettering1].id == Rust || livery.blocks[Livery::Lettering2].id == Rust;
    if (rustyBody && (slot == Livery::Scoop1 || slot == Livery::Scoop2)) return Rusty;
    // The first row whose last id is not below this one: 74 finds the row of 75. From 100 up there
    // is no row, and the id has its own picture.
    const auto range = std::ranges::lower_bound(IdRanges, livery.blocks[slot].id, {}, &IdRange::last);
    return range == IdRanges.end() ? Own : range->pictures[slot];
}

TextureRef LoadBuilderTexture(int bodyID) {
    // The list is read once, on the first call, and kept from then on.
    static const std::vector<int> customBuilderTextures = ResourceFiles().BuilderTextures();
    if (!std::ranges::count(customBuilderTextures, bodyID)) return LoadLetteringTexture(BuilderTexture);
    return Resources::TryLoad<Texture>(fmt::format("BuilderTextures/Builder{:02}", bodyID));
}

}  // namespace

TextureRef LoadLetteringTexture(int textureID) {
    // Padded to two digits, so 7 gives `Lettering07`; the icons' names are not padded, and 7 gives
    // `Lettering7Icon`.
    return Resources::TryLoad<Texture>(fmt::format("Lettering/Lettering{:02}", textureID));
}

TextureRef LoadLetteringTextureIcon(int textureID) {
    return Resources::TryLoad<Texture>(fmt::format("Lettering/Lettering{}Icon", textureID));
}

void LoadZeroedTextures(Livery& livery) {
    // The body's bottom block decides for all three: if it has rust, the scoop and wing are
    // cleared too, whatever they wear. The top layer's blocks stay as they are.
    if (livery.blocks[Livery::Lettering1].id != Rust) return;
    for (const int slot : {Livery::Lettering1, Livery::Scoop1, Livery::Wing1}) livery.blocks[slot].id = 0;
}

void LoadLayerPictures(const Livery& livery, int bodyID, std::span<PaintCar::Pictures, Livery::SlotCount> pictures) {
    for (int slot = 0; slot < Livery::SlotCount; ++slot) {
        const int id = livery.blocks[slot].id;
        auto& [texture, icon] = pictures[slot];
        switch (PictureOf(livery, slot)) {
            case Own: texture = id == BuilderTexture ? LoadBuilderTexture(bodyID) : LoadLetteringTexture(id); break;
            case Blank: texture = LoadLetteringTexture(0); break;
            case Rusty: texture = LoadLetteringTexture(BuilderTexture); break;
            case Keep: break;
        }
        // For an id that is not listed, the slot keeps its earlier icon.
        if (std::ranges::count(LetteringTextures::letteringTextureIcons, id)) icon = LoadLetteringTextureIcon(id);
    }
}

}  // namespace kestrune
