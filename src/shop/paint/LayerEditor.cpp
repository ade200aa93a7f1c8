/*
 * Lets the player slide, stretch, swap and tint the layers of the paint state. `Draw` takes the
 * drags before it draws the strips, so they show the new values in the same call. A drag writes to
 * every block from `Edited`, while the strips read the one from `Shown`, both along `axis_`. Drags
 * and swaps ask for a repaint themselves; `SetColor` leaves that to its caller.
 */
#include "shop/paint/LayerEditor.h"

#include "core/Memory.h"
#include "shop/Layout.h"
#include "shop/paint/Layers.h"
#include "shop/paint/PaintCar.h"
#include "store/RealRacers.h"

namespace kestrune {
namespace {

using namespace Layers;

constexpr float FurthestPosition = 1500, SmallestScale = 0.5f, LargestScale = 2;

// In shares of the screen.
constexpr Rect PositionStrip{0.2275f, 0.615f, 0.535f, 0.125f}, ScaleStrip{0.222f, 0.09f, 0.0765f, 0.51f};
constexpr Vec2 RollerSize{0.08f, 0.131f};

/// The ids that stand for doors on the bottom layer, and for stripes and stickers on the top one.
bool WearsLiveryParts(Layer layer) {
    // This asks for the saved texture on the body, so trying on another one does not change the
    // answer.
    const int id = Installed(layer);
    return layer == Top ? id >= 85 && id <= 90 : id == 83 || id == 84;
}

bool IsPatchwork() { return Memory::GetVehicleBodyId() == Patchwork::Body; }

bool CanMoveSelectedLayer() {
    constexpr std::array FullyLiveriedRacers{1, 2, 3, 9, 18};
    if (std::ranges::count(FullyLiveriedRacers, Memory::HasCustomPaint(0, {}, {}))) return false;
    if (IsPatchwork() && WearsLiveryParts(Selected())) return false;
    // The top layer can be moved here whatever its texture; the bottom one is fixed while it has
    // stripes or a vinyl top.
    return Selected() == Top || PaintCar::Lettering1.id != StripesOrVinyl;
}

Rect ToolRect(float x, float width = 0.045f) {
    Rect rect = At(x, 0.09f, width, 0);
    // The height is a share of the screen's width, so it does not change with the screen's height.
    rect.height = 0.045f * ScreenSize().x;
    return rect;
}

void DrawSwapButton(Gui& gui) {
    if (Memory::PartIndex != AllPanels || IsPatchwork() || WearsLiveryParts(Top) || WearsLiveryParts(Bottom)) return;
    if (!gui.Button(ToolRect(0.71f, 0.065f), "Swap")) return;
    auto& blocks = PaintCar::State.blocks;
    // Whole blocks change places, so colour, position and scale go along with the texture. All
    // three groups are swapped, which is why the button needs all panels to be chosen.
    for (const Group group : {BodyOnly, ScoopOnly, WingOnly})
        std::swap(blocks[SlotOf(Top, group)], blocks[SlotOf(Bottom, group)]);
    Memory::RepaintCar = true;
}

/// A paint roller leads the fill. Near the end of its strip it turns round, to keep its handle inside.
void DrawPositionStrip(Gui& gui, float position) {
    const auto [x, y, width, height] = PositionStrip;
    // The fill shrinks as the position grows: 0 fills the strip, 375 fills three quarters of it
    // and 1500 leaves it empty.
    const float filled = Clamp01(1 - position / FurthestPosition) * width;
    gui.Label(Shop::AtLeftNarrowed(x, y, width, height), "PositionTrack");
    {
        const auto clipped = gui.Group(Shop::AtLeft(x, y, filled, height));
        // The picture keeps its full width and the group cuts it off, so it is not squeezed as the
        // fill shrinks.
        gui.Label(At(0, 0, width, height), "PositionFill");
    }
    const bool turned = position >= 1300;
    // A negative width mirrors the roller and makes x its right edge. At 1300 `filled` is about
    // 0.071, so it spans 0.295 to 0.375.
    gui.Label(
        Shop::AtLeft((turned ? 0.3037f : 0.16f) + filled, 0.605f, turned ? -RollerSize.x : RollerSize.x, RollerSize.y),
        "PositionRoller");
}

void DrawScaleStrip(Gui& gui, float scale) {
    const auto [x, y, width, height] = ScaleStrip;
    // A scale of 0.5 leaves nothing empty, 1.25 half of the strip and 2 all of it.
    const float empty = Clamp01((scale - SmallestScale) / (LargestScale - SmallestScale)) * height;
    gui.Label(Shop::AtLeft(x, y, width, height), "ScaleTrack");
    {
        const auto clipped = gui.Group(Shop::AtLeft(x, y + empty, width, height - empty));
        // The offset of `-empty` cancels that of the group, so the picture stands still while its
        // upper part is cut off.
        gui.Label(At(0, -empty, width, height), "ScaleFill");
    }
    const bool turned = scale > 1.65f;
    gui.Label(
        Shop::AtLeft(0.223f, (turned ? 0.105f : 0.075f) + empty, RollerSize.x, turned ? -RollerSize.y : RollerSize.y),
        "ScaleRoller");
}

}  // namespace

void LayerEditor::SetColor(Color color) {
    // Here both of the body's layers take the colour, whichever is selected, and the scoop and
    // wing keep theirs.
    if (Memory::PartIndex == AllPanels && IsPatchwork() && WearsLiveryParts(Bottom)) {
        PaintCar::Lettering1.color = PaintCar::Lettering2.color = color;
    } else {
        for (PaintBlock* block : Edited(Selected())) block->color = color;
    }
}

void LayerEditor::Draw(Gui& gui) {
    if (!CanMoveSelectedLayer()) return;
    DrawAxisToggle(gui);
    DrawSwapButton(gui);
    // No block is edited among the options, yet `Shown` would still give the body's, so the strips
    // must not appear.
    if (Memory::PartIndex == Options) return;
    TakeStripDrags(gui);
    DrawPositionStrip(gui, Shown(Selected()).position[axis_]);
    DrawScaleStrip(gui, Shown(Selected()).scale[axis_]);
}

void LayerEditor::DrawAxisToggle(Gui& gui) {
    const std::array places{ToolRect(0.6f), ToolRect(0.655f)};
    // X has the left place and Y the right one. The current axis is the button, and pressing it
    // goes over to the other.
    gui.Label(places[1 - axis_], axis_ == 0 ? "YLabel" : "XLabel");
    if (gui.Button(places[axis_], axis_ == 0 ? "XButton" : "YButton")) axis_ = 1 - axis_;
}

void LayerEditor::TakeStripDrags(Gui& gui) const {
    const Vec2 pointer = gui.Pointer() / ScreenSize();
    const auto [x, y, width, height] = PositionStrip;
    if (gui.RepeatButton(Shop::AtLeftNarrowed(x, y, width, height))) {
        // The pointer at a quarter of the screen's width gives 1500, at half 750 and at three
        // quarters 0.
        const float position = std::clamp(2250 - 3000 * pointer.x, 0.f, FurthestPosition);
        // On all panels the stored value is one higher, up to 1501; `DrawPositionStrip` clamps its
        // share for that.
        for (PaintBlock* block : Edited(Selected()))
            block->position[axis_] = position + (Memory::PartIndex == AllPanels ? 1 : 0);
        Memory::RepaintCar = true;
    }
    // It takes drags some way below its picture.
    if (gui.RepeatButton(Shop::AtLeft(ScaleStrip.x, ScaleStrip.y, ScaleStrip.width, 0.61f))) {
        // Half way down the screen gives 1.31; from 0.23 upwards it stays at 0.5.
        for (PaintBlock* block : Edited(Selected()))
            block->scale[axis_] = std::clamp(3 * pointer.y - 0.19f, SmallestScale, LargestScale);
        Memory::RepaintCar = true;
    }
}

}  // namespace kestrune
