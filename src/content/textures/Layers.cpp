#include "content/textures/Layers.h"

#include <fmt/format.h>

#include "content/cars/CarModels.h"
#include "content/cars/body/BodySpec.h"
#include "content/textures/Weathering.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

constexpr int Width = 1280, Height = 320;  ///< pixels, which come out about square on a car's flank
constexpr int Blank = 0, Rust = 52;

/// The ids in between switch parts of the racers' models.
constexpr std::pair<int, int> IdRanges[] = {{0, 72}, {74, 75}, {77, 77}, {79, 79}, {100, 130}};

/// The first is the common rust; the others keep a row of "Builder" cars from looking alike.
constexpr Weathering Neglect[] = {{.seed = 1, .rust = 0.5f, .primer = 0.4f},
                                  {.seed = 2, .rust = 0.75f},
                                  {.seed = 3, .rust = 0.35f, .primer = 0.8f},
                                  {.seed = 4, .rust = 0.6f, .primer = 0.25f}};

/// Liveries that have been left out in the rain.
const std::map<int, Weathering> WornLiveries = {{74, {.seed = 5, .rust = 0.4f}},
                                                {75, {.seed = 6, .rust = 0.55f, .primer = 0.3f}}};

Image PaintRust(const Weathering& weathering) { return Weathered(Image(Width, Height), weathering); }

Image PaintLayer(int id) {
    if (id == Blank) return {Width, Height};
    if (id == Rust) return PaintRust(Neglect[0]);
    const Image design = Image::Load(AssetPath(fmt::format("cars/layers/{:02}.svg", id)), Width, Height);
    const auto worn = WornLiveries.find(id);
    return worn == WornLiveries.end() ? design : Weathered(design, worn->second);
}

std::shared_ptr<Texture> LayerOf(Texture::Maker paint) {
    return std::make_shared<Texture>(Width, Height, std::move(paint));
}

using Catalogue = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

Catalogue MakeCatalogue() {
    Catalogue textures;
    for (const int id : LayerTextureIds()) textures[LayerTexturePath(id)] = LayerOf([id] { return PaintLayer(id); });
    const int kinds = std::ssize(Neglect);
    for (int kind = 1; kind < kinds; ++kind) {
        const auto rust = LayerOf([kind] { return PaintRust(Neglect[kind]); });
        for (int body = kind; body <= Cars::BodyCount; body += kinds)
            textures[fmt::format("BuilderTextures/Builder{:02}", body)] = rust;
    }
    return textures;
}

}  // namespace

void RegisterLayerTextures() {
    const auto textures = std::make_shared<const Catalogue>(MakeCatalogue());
    const auto find = [textures](std::string_view path) {
        const auto found = textures->find(path);
        return found == textures->end() ? nullptr : found->second;
    };
    for (const char* folder : {"Lettering/", "BuilderTextures/"}) Resources::Register<Texture>(folder, find);
    for (const auto& [path, texture] : *textures) ListInFileNames({path});
}

std::vector<int> LayerTextureIds() {
    std::vector<int> ids;
    for (const auto& [first, last] : IdRanges)
        for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

std::string LayerTexturePath(int id) { return fmt::format("Lettering/Lettering{:02}", id); }

}  // namespace kestrune
