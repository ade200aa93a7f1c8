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

/// What paints each picture: a body in a race wears two or three of the many, so they are made as they are asked for
/// and go once no car wears them.
using Catalogue = std::map<std::string, Texture::Maker, std::less<>>;

Catalogue MakeCatalogue() {
    Catalogue makers;
    for (const int id : LayerTextureIds()) makers[LayerTexturePath(id)] = [id] { return PaintLayer(id); };
    const int kinds = std::ssize(Neglect);
    for (int kind = 1; kind < kinds; ++kind) {
        for (int body = kind; body <= Cars::BodyCount; body += kinds)
            makers[fmt::format("BuilderTextures/Builder{:02}", body)] = [kind] { return PaintRust(Neglect[kind]); };
    }
    return makers;
}

}  // namespace

void RegisterLayerTextures() {
    const auto makers = std::make_shared<const Catalogue>(MakeCatalogue());
    const auto find = [makers](std::string_view path) -> std::shared_ptr<Texture> {
        const auto found = makers->find(path);
        return found == makers->end() ? nullptr : std::make_shared<Texture>(Width, Height, found->second);
    };
    for (const char* folder : {"Lettering/", "BuilderTextures/"})
        Resources::Register<Texture>(folder, find, Resources::Keeping::WhileUsed);
    for (const auto& [path, maker] : *makers) ListInFileNames({path});
}

std::vector<int> LayerTextureIds() {
    std::vector<int> ids;
    for (const auto& [first, last] : IdRanges)
        for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

std::string LayerTexturePath(int id) { return fmt::format("Lettering/Lettering{:02}", id); }

}  // namespace kestrune
