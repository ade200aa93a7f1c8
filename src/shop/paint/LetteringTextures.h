#pragma once

#include <array>
#include <vector>

#include "carbuild/ExtendedVehicleID.h"

namespace kestrune {

/// Which layer textures there are and which of them a car owns. The graphics page, `PaintGraphics`, inherits this.
struct LetteringTextures {
    static constexpr int minNewLetteringTextureCount = 100;  ///< the first id of the sorted list
    static constexpr int minNewPremiumLetteringTextureCount = FirstPremiumID::Texture;
    static constexpr int LastPremiumTexture = 197;
    /// The other premium textures are sold for gold only.
    static constexpr std::array letteringTextureIconsCashPurchasable{102, 117, 118, 119, 120, 121, 123, 124};

    static inline std::vector<int> letteringTextureIcons;  ///< the ids that have an icon
    /// The ids from 100 up as the arrows visit them: the owned, then those sold for cash, then the rest.
    static inline std::vector<int> letteringTextures;

    // Of the current car. It owns every id below the premium ones, and none above.
    static bool HasPurchasedTexture(int textureID);
    static bool IsTextureCashPurchasable(int textureID);
    static bool IsTextureGoldPurchasable(int textureID);
    static void AddPurchasedTexture(int textureID);
    static void RemovePurchasedTexture(int textureID);

    /// The highest id that has a picture.
    static int GetLetteringCount();
    static void GetLetteringIcons();
    static void SortLetteringTextures(int textureCount);
    /// Places in `letteringTextures`; -1 for none.
    static int GetTextureIndexOf(int lettering);
    static int GetLastTextureIndex() { return static_cast<int>(letteringTextures.size()) - 1; }
};

}  // namespace kestrune
