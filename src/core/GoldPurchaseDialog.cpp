/*
 * Holds back a gold purchase until the player agrees. Preparing stores the purchase in static
 * fields and opens the question; displaying draws it and acts on the answer. There is room for one
 * question, so preparing another replaces it.
 */
#include "core/GoldPurchaseDialog.h"

#include "accounts/OnGUIDriver.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace kestrune {
namespace {

bool TouchBeganOutside(const Rect& box) {
    return std::ranges::any_of(Input::Touches(), [&box](const Touch& touch) {
        // Only a touch that begins in this event counts, so a finger still held down from opening
        // the dialog does not close it.
        return touch.phase == Touch::Phase::Began && !box.Contains(touch.GuiPosition());
    });
}

}  // namespace

void GoldPurchaseDialog::PrepareGoldPurchaseConfirmationDialog(const std::string& vehicleID,
                                                               const ExtendedVehicleID& extendedID,
                                                               const std::string& newVehicleID, int amount,
                                                               const PurchasePayload& optional) {
    purchaseVehicleID = vehicleID;
    purchaseExtendedVehicleID = extendedID;
    purchaseID = newVehicleID;
    purchaseAmount = amount;
    purchaseOptional = optional;
    // Must be reset, as an earlier question about a gold item may have left it true.
    invokeNewPurchaseMethod = false;
    isDisplayingConfirmGoldPurchaseDialog = true;
}

void GoldPurchaseDialog::PrepareGoldPurchaseConfirmationDialog(const GoldItemPurchaseParameters& args) {
    goldPurchaseArgs = args;
    invokeNewPurchaseMethod = isDisplayingConfirmGoldPurchaseDialog = true;
}

void GoldPurchaseDialog::DisplayGoldPurchaseConfirmationDialog() {
    if (!isDisplayingConfirmGoldPurchaseDialog) return OnGUIDriver::ClearConfirmationDialog();
    const Rect box = At(0.25f, 0.245f, 0.5f, 0.35f);
    if (TouchBeganOutside(box)) return CloseGoldPurchaseDialog();

    Gui& gui = Gui::Current();
    gui.Label(box, "PopUp");
    gui.Label(At(0.275f, 0.27f, 0.45f, 0.3f), "PopUpText", Tr("Are you sure you want to purchase with gold?"));
    // "No" has to come before "Yes", whose test returns on every event without a press.
    if (gui.Button(At(0.53f, 0.475f, 0.1f, 0.075f), "PartsButton", "No")) return CloseGoldPurchaseDialog();
    if (!gui.Button(At(0.37f, 0.475f, 0.1f, 0.075f), "PartsButton", Tr("Yes"))) return;

    // Both flags are set before the purchase call, which needs the confirmation in place, and
    // whose own changes to them would otherwise be overwritten.
    isDisplayingConfirmGoldPurchaseDialog = false;
    didConfirmGoldPurchase = true;
    if (invokeNewPurchaseMethod)
        Memory::PurchaseGoldItem(goldPurchaseArgs);
    else
        Memory::PurchaseItem(purchaseVehicleID, purchaseExtendedVehicleID, purchaseID, purchaseAmount,
                             purchaseOptional);
}

}  // namespace kestrune
