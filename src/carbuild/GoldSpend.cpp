#include "carbuild/GoldSpend.h"

#include "carbuild/GarageSaves.h"
#include "carbuild/Ledger.h"
#include "carbuild/PlayerEvent.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Time.h"

namespace kestrune {

bool GoldSpend::TakeConfirmation(const std::function<void()>& ask) {
    if (std::exchange(MainMenu::didConfirmGoldPurchase, false)) return true;
    if (!MainMenu::isDisplayingConfirmGoldPurchaseDialog) ask();
    return false;
}

void GoldSpend::Charge(int price, std::function<void()> grant, Backend::OnError onError,
                       const std::function<void()>& tooPoor) {
    if (Memory::BackendServiceNotAvail || Memory::PurchaseInProgress) return;
    Memory::UpdateGoldDisplay();
    if (Memory::LoggedIn == 0 || Memory::GetGold() < std::max(price, 1)) {
        if (Memory::GameScreen == "MainMenu")
            MainMenu::PopUpText = "Not Enough Gold. Would You Like To Add Gold Coins?";
        else if (tooPoor)
            tooPoor();
        return;
    }

    const auto onPaid = [grant = std::move(grant)](int balance) {
        Memory::PurchaseInProgress = false;
        Ledger::TakeGoldBalance(balance);
        grant();
    };
    const auto onFailed = [onError = std::move(onError)](const Backend::Error& error) {
        Memory::PurchaseInProgress = false;
        Memory::BackendServiceNotAvail = true;
        GarageSaves::LoadLocal();
        Memory::DestroyTheCar = true;
        onError(error);
    };
    // A failure goes back to the device's copy, so that must hold what was bought with cash since the last autosave.
    GarageSaves::SaveVehicleChanges(static_cast<float>(Time::Real()), 0);
    Preferences::SetInt("Cash", Memory::ModCash);
    Memory::PurchaseInProgress = Backend::SubtractCurrency(Backend::Gold, price, onPaid, onFailed);
}

void GoldSpend::SaveGarage() {
    GarageSaves::bNewCar = true;
    GarageSaves::SaveData();
}

void WalletMemory::LogPurchasedGoldItem(int price, Json purchaseInfo) {
    purchaseInfo["GoldPrice"] = std::to_string(price);
    WritePlayerEvent("Player_Purchased_Item", {{"PurchaseInfo", purchaseInfo}}, "Wrote purchased item event",
                     "Error writing purchased item event");
}

void WalletMemory::LogFailedPurchaseGoldItem(const std::string& error) {
    WritePlayerEvent("Player_Failed_Purchase_Item", {{"ErrorMessage", error}}, "Wrote failed purchased item event",
                     "Error writing failed purchased item event");
}

}  // namespace kestrune
