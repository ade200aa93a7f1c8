/*
 * Maps a layer and a group of panels to blocks of the shared paint state. `SlotOf` does the
 * mapping, and the functions after it build on that.
 */
#include "shop/paint/Layers.h"

#include "core/Memory.h"
#include "shop/paint/PaintCar.h"

namespace kestrune::Layers {

// Any value other than `Top` counts as the bottom layer.
Layer Selected() { return Memory::SelectedLettering == Top ? Top : Bottom; }

Livery::Slot SlotOf(Layer layer, int group) {
    const int bottom = group == ScoopOnly ? Livery::Scoop1 : group == WingOnly ? Livery::Wing1 : Livery::Lettering1;
    // This needs each top slot to come right after its bottom one.
    return static_cast<Livery::Slot>(bottom + (layer == Top));
}

PaintBlock& Shown(Layer layer) { return PaintCar::State.blocks[SlotOf(layer, Memory::PartIndex)]; }

// The pointers lead into `PaintCar::State`, so writing through them changes the paint directly.
std::vector<PaintBlock*> Edited(Layer layer) {
    std::vector<PaintBlock*> blocks;
    for (const Group group : {BodyOnly, ScoopOnly, WingOnly}) {
        if (Memory::PartIndex == group || Memory::PartIndex == AllPanels)
            blocks.push_back(&PaintCar::State.blocks[SlotOf(layer, group)]);
    }
    return blocks;
}

int Installed(Layer layer) {
    return TextureOf(Paint::Layers[SlotOf(layer, BodyOnly)], Memory::PaintID, Memory::VehicleExtendedID);
}

}  // namespace kestrune::Layers
