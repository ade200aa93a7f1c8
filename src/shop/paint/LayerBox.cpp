/*
 * Draws a layer's box from the back to the front: a skin style, the loaded texture or icon where
 * the style does not picture the id, the caption, and for the selected layer a frame and the sale
 * offer. The style depends on the id shown, the panels being worked on and the car's body.
 */
#include "shop/paint/LayerBox.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "shop/paint/LetteringTextures.h"
#include "shop/paint/PaintCar.h"
#include "shop/paint/TextureSale.h"
#include "store/RealRacers.h"

namespace kestrune::Layers {
namespace {

// On the bottom layer 85 is the livery of body 84, so the tests for the stickers also ask for
// `Top`.
constexpr int SponsorStickers = 85;

bool Among(int value, std::initializer_list<int> choices) { return std::ranges::count(choices, value) > 0; }

bool HasVinylTop(Layer layer, int body) {
    const bool colorChangeRoof = body == 92 && Memory::PartIndex == AllPanels;
    return body == 75 || (layer == Bottom && (body == 79 || colorChangeRoof));
}

/// These give the style of a piece of a livery, or nothing.
std::string LiveryStyleOfTexture(Layer layer, int id, int body) {
    if (layer == Top && id == SponsorStickers && body == Patchwork::Body) return "LiveryIcon85Mixed";
    if (layer == Bottom && id == 76) return "LiveryIconBody88";
    const bool pictured = layer == Top ? Among(id, {81, 86, 87, 88, 89, 90}) : Among(id, {81, 83, 84, 85});
    return pictured ? fmt::format("LiveryIcon{}", id) : "";
}

// The stickers count by the saved texture, not by the one tried on, and for the top layer alone.
// On body 90 with 85 saved, the top gives `LiveryIconBody90Top` and the bottom an empty string.
std::string LiveryStyleOfCar(Layer layer, int body) {
    const bool inOwnLivery = Memory::HasCustomPaint(0, {}, {}) != 0;
    const bool stickered = layer == Top && Installed(Top) == SponsorStickers;
    if (body == 88) return (layer == Top ? stickered : inOwnLivery) ? "LiveryIconBody88" : "";
    const bool pictured = Among(body, {90, 94}) ? stickered : Among(body, {65, 66, 68, 74, 85}) && inOwnLivery;
    return pictured ? fmt::format("LiveryIconBody{}{}", body, layer == Top ? "Top" : "Bottom") : "";
}

/// Empty where the skin has no picture of the texture.
std::string BoxStyle(Layer layer, int id) {
    const int body = Memory::GetVehicleBodyId();
    if (id == StripesOrVinyl) return HasVinylTop(layer, body) ? "VinylTop" : "RSstripes";
    if (Memory::PartIndex == AllPanels) {
        // The picture of the texture shown goes before that of the car; the first that is not
        // empty wins.
        for (const std::string& style : {LiveryStyleOfTexture(layer, id, body), LiveryStyleOfCar(layer, body)})
            if (!style.empty()) return style;
    }
    return id <= LastBasic ? fmt::format("Lettering{}", id) : "";
}

/// What is tried on shows over the box, also over the picture of a racer's livery that the car wears. A livery's own
/// texture does not: on all panels its style pictures it.
bool IsPreviewed(int id) {
    // The skin has pictures of these, so id 40 gets no preview, while 60 does.
    if (id <= LastBasic || id == StripesOrVinyl) return false;
    return Memory::PartIndex != AllPanels || !IsLivery(id);
}

void DrawPicture(Gui& gui, Layer layer) {
    const int id = Shown(layer).id;
    const std::string style = BoxStyle(layer, id);
    gui.Label(BoxOf(layer), style.empty() ? "LayerBox" : style);
    if (!IsPreviewed(id)) return;

    // `LoadLayerPictures` sets an icon by this same list and otherwise leaves the old one, so an
    // icon may be shown for listed ids only.
    const auto& [texture, icon] = PaintCar::BlockPictures[SlotOf(layer, Memory::PartIndex)];
    gui.DrawTexture(BoxOf(layer), std::ranges::count(LetteringTextures::letteringTextureIcons, id) ? icon : texture);
}

}  // namespace

// The bottom box lies 0.2925 below the top one. The caption and the offer in `DrawBox` keep the
// same distance, so the three must move together.
Rect BoxOf(Layer layer) { return At(0.8f, layer == Top ? 0.16f : 0.4525f, 0.176f, 0.2136f); }

void DrawBox(Gui& gui, Layer layer) {
    const bool top = layer == Top;
    DrawPicture(gui, layer);
    gui.Label(At(top ? 0.788f : 0.78f, top ? 0.38f : 0.6725f, 0.2f, 0.05f), "MainTitle",
              Tr(top ? "Top Layer" : "Bottom Layer"));
    if (layer != Selected()) return;
    gui.Label(BoxOf(layer), "Selected");
    DrawTextureOffer(gui, Shown(layer).id, top ? 0.3202f : 0.6127f);
}

}  // namespace kestrune::Layers
