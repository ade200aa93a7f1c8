/*
 * Edits the shared paint state and works out how much of it may be stored. The string and the
 * texture list go through the same ownership test, so a marker in one keeps its id in the other;
 * the two must be stored together.
 */
#include "core/Memory.h"
#include "shop/paint/LetteringTextures.h"
#include "shop/paint/PaintCar.h"

namespace kestrune {

void PaintCar::ResetLettering(int option) {
    if (option == 1 || option == 2) {
        const int id = (option == 1 ? Lettering1 : Lettering2).id;
        // Option 1 visits slots 0, 2 and 4, option 2 slots 1, 3 and 5: one layer on body, scoop
        // and wing.
        for (int slot = option - 1; slot < Livery::SlotCount; slot += 2) {
            State.blocks[slot].id = id;
            State.blocks[slot].Reset();
        }
    }
    Memory::RepaintCar = true;
}

bool PaintCar::DoesOwnTexture(int textureID) { return LetteringTextures::HasPurchasedTexture(textureID); }

std::string PaintCar::GetOwnedPaintID() {
    std::string paint = State.Compose();
    for (int slot = 0; slot < Livery::SlotCount; ++slot) {
        const Field block = Paint::Layers[slot].Block();
        // Puts back the whole installed block, so tint, place and scale tried on with an unowned
        // texture are not stored either.
        if (!DoesOwnTexture(State.blocks[slot].id)) block.Write(paint, block.Text(Memory::PaintID));
    }
    return paint;
}

ExtendedVehicleID::Textures PaintCar::GetOwnedTexturesID() {
    const auto installed = Memory::VehicleExtendedID.texturesID.value_or(ExtendedVehicleID::Textures{});
    ExtendedVehicleID::Textures ids = State.TextureIDs();
    for (size_t index = 0; index < ids.size(); ++index) {
        if (!DoesOwnTexture(ids[index])) ids[index] = installed[index];
    }
    return ids;
}

void PaintCar::SavePaint() {
    // Goes first, because the next call hands over this list along with the string.
    Memory::VehicleExtendedID.texturesID = GetOwnedTexturesID();
    Memory::SetExtendedPaintID(GetOwnedPaintID(), Memory::VehicleExtendedID);
    VehicleExtendedID = Memory::VehicleExtendedID;
    Memory::RepaintCar = true;
}

}  // namespace kestrune
