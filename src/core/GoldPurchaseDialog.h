#pragma once

#include <string>

#include "carbuild/GoldItem.h"
#include "carbuild/PartPurchase.h"

namespace kestrune {

/// The question before every gold purchase. An unconfirmed purchase call stores its arguments here, and "Yes" repeats
/// it. MainMenu inherits this.
struct GoldPurchaseDialog {
    static inline bool isDisplayingConfirmGoldPurchaseDialog = false;
    static inline bool didConfirmGoldPurchase = false;   ///< the next purchase call uses it up
    static inline bool invokeNewPurchaseMethod = false;  ///< the stored call is PurchaseGoldItem, not PurchaseItem

    static inline std::string purchaseVehicleID, purchaseID;
    static inline ExtendedVehicleID purchaseExtendedVehicleID;
    static inline int purchaseAmount = 0;
    static inline PurchasePayload purchaseOptional;
    static inline GoldItemPurchaseParameters goldPurchaseArgs;

    static void PrepareGoldPurchaseConfirmationDialog(const std::string& vehicleID, const ExtendedVehicleID& extendedID,
                                                      const std::string& newVehicleID, int amount,
                                                      const PurchasePayload& optional);
    static void PrepareGoldPurchaseConfirmationDialog(const GoldItemPurchaseParameters& args);
    /// The page that asked calls this on each GUI event, with its own skin in use.
    static void DisplayGoldPurchaseConfirmationDialog();
    /// As "No" does.
    static void CloseGoldPurchaseDialog() { isDisplayingConfirmGoldPurchaseDialog = didConfirmGoldPurchase = false; }
};

}  // namespace kestrune
