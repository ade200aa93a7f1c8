/*
 * Offers a premium texture for gold or for cash. A cash purchase is carried out on the spot, while
 * a gold purchase is handed to `Memory` as a request and ends in a callback. The paint that the
 * callback needs is therefore worked out beforehand and travels with the request.
 */
#include "shop/paint/TextureSale.h"

#include "carbuild/CarEdit.h"
#include "core/GoldPurchaseDialog.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "shop/Trade.h"
#include "shop/paint/LetteringTextures.h"
#include "shop/paint/PaintCar.h"

namespace kestrune {
namespace {

constexpr Shop::Price TexturePrice{.gold = 5, .cash = 5000};

void PurchaseTextureWithCash(int textureID) {
    // If the cash can't be taken, nothing else happens: the texture is added after payment.
    if (!Memory::SubtractModCash(TexturePrice.cash)) return;
    LetteringTextures::AddPurchasedTexture(textureID);
    PaintCar::SavePaint();
    Shop::KeepPurchase();
}

/// The purchase has fitted the texture. Its colour and place come with the paint as it was at the press.
void RefreshMenuAfterGoldPurchase(const std::string& purchasedPaintID, const GoldItemPurchaseParameters& args) {
    // The current car may no longer be the one that the texture was bought for. Without this check
    // its paint would be overwritten with that of the other car.
    if (IsCurrentCar(args.carIndex)) {
        Memory::SetExtendedPaintID(purchasedPaintID, Memory::VehicleExtendedID);
        Shop::KeepPurchase();
    }
    MenuDriver::RefreshPage();
}

void PurchaseTextureWithGold(int textureID) {
    // A second press while a purchase is running must not start another one.
    if (Memory::PurchaseInProgress || Memory::GetGold() < TexturePrice.gold) return;

    // The car owns the texture just long enough to tell what its paint will be.
    LetteringTextures::AddPurchasedTexture(textureID);
    // A copy, so that the new textures go into the request while the current car's own ID stays as
    // it is.
    ExtendedVehicleID extended = Memory::VehicleExtendedID;
    extended.texturesID = PaintCar::GetOwnedTexturesID();
    const std::string paint = PaintCar::GetOwnedPaintID();
    LetteringTextures::RemovePurchasedTexture(textureID);

    Memory::PurchaseGoldItem({.item = GoldItemPurchase::PremiumTexture,
                              .price = TexturePrice.gold,
                              .newVehicleIDAfterPurchase = Memory::VehicleID,
                              .extendedVehicleIDAfterPurchase = extended,
                              .carIndex = Memory::CarIndex,
                              .partID = textureID,
                              .OnCompletedPurchase = std::bind_front(RefreshMenuAfterGoldPurchase, paint)});
}

}  // namespace

void DrawTextureOffer(Gui& gui, int textureID, float y) {
    if (GoldPurchaseDialog::isDisplayingConfirmGoldPurchaseDialog || LetteringTextures::HasPurchasedTexture(textureID))
        return;
    const auto priceButton = [&](float x, const char* color, int price) {
        return gui.Button(At(x, y, 0.07f, 0.052f), "PartsButton", fmt::format("<color=#{}>${}</color>", color, price));
    };
    // Two buttons stand at 0.811 and 0.896. Gold alone moves to 0.853, about midway between them.
    const bool forCash = LetteringTextures::IsTextureCashPurchasable(textureID);
    if (priceButton(forCash ? 0.896f : 0.853f, "ffc72a", TexturePrice.gold)) PurchaseTextureWithGold(textureID);
    if (forCash && priceButton(0.811f, "29c72a", TexturePrice.cash)) PurchaseTextureWithCash(textureID);
}

}  // namespace kestrune
