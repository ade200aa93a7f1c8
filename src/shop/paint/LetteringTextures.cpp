/*
 * Answers which layer textures the current car owns and how the others are sold, and builds the
 * list that the arrows step through. Ownership is looked up afresh at each question, while the
 * sorted list is a snapshot: a purchase does not move an id in it until SortLetteringTextures runs
 * again.
 */
#include "shop/paint/LetteringTextures.h"

#include <algorithm>

#include "core/Memory.h"
#include "platform/base/Log.h"
#include "shop/body/ResourceFiles.h"

namespace kestrune {
namespace {

void SetOwned(int textureID, bool owned) {
    SetPremiumPart(Memory::PremiumTextures, FirstPremiumID::Texture, textureID, owned);
    // PaintCar::OnFrame filters the stored paint by ownership, so a texture that was only tried on
    // enters Memory::PaintID with the repaint after it is bought.
    Memory::RepaintCar = true;
}

}  // namespace

bool LetteringTextures::HasPurchasedTexture(int textureID) {
    return textureID < FirstPremiumID::Texture ||
           OwnsPremiumPart(Memory::PremiumTextures, FirstPremiumID::Texture, textureID);
}

bool LetteringTextures::IsTextureCashPurchasable(int textureID) {
    return !HasPurchasedTexture(textureID) && std::ranges::count(letteringTextureIconsCashPurchasable, textureID) > 0;
}

bool LetteringTextures::IsTextureGoldPurchasable(int textureID) {
    return !HasPurchasedTexture(textureID) && !IsTextureCashPurchasable(textureID);
}

void LetteringTextures::AddPurchasedTexture(int textureID) { SetOwned(textureID, true); }
void LetteringTextures::RemovePurchasedTexture(int textureID) { SetOwned(textureID, false); }

int LetteringTextures::GetLetteringCount() {
    const int count = ResourceFiles().LetteringCount();
    Log::Info("Texture Count: {}", count);
    return count;
}

void LetteringTextures::GetLetteringIcons() { letteringTextureIcons = ResourceFiles().LetteringIcons(); }

// The three tests exclude one another and together cover every id, so each id is listed once. A
// count of 150 sorts 100 to 150, a count of 300 stops at 197, and one below 100 leaves the former
// list standing.
void LetteringTextures::SortLetteringTextures(int textureCount) {
    if (textureCount < minNewLetteringTextureCount) return;
    letteringTextures.clear();
    for (const auto isOfKind : {HasPurchasedTexture, IsTextureCashPurchasable, IsTextureGoldPurchasable}) {
        for (int id = minNewLetteringTextureCount; id <= std::min(textureCount, LastPremiumTexture); ++id) {
            if (isOfKind(id)) letteringTextures.push_back(id);
        }
    }
}

int LetteringTextures::GetTextureIndexOf(int lettering) {
    const auto found = std::ranges::find(letteringTextures, lettering);
    return found == letteringTextures.end() ? -1 : static_cast<int>(found - letteringTextures.begin());
}

}  // namespace kestrune
