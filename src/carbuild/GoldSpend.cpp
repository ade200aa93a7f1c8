#include "carbuild/GoldSpend.h"

#include <list>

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

namespace {

/// A spend whose answer was lost on the way: the gold may or may not have been taken.
struct Unanswered {
    std::string player;
    std::string requestId;
    int price = 0;
    std::function<void()> grant;
};

std::list<Unanswered> unanswered;

/// `repeat` says that this is the same request again, which the server answers as it did the first time.
void SendSpend(Unanswered spend, bool repeat, Backend::OnError onError) {
    const auto onPaid = [grant = spend.grant, repeat](int balance) {
        Memory::PurchaseInProgress = false;
        Ledger::TakeGoldBalance(balance);
        grant();
        // The balance of a repeat is the one of its first arrival.
        if (repeat)
            Backend::GetInventory([](const Backend::Inventory& now) { Ledger::TakeGoldBalance(now.balances.gold); });
    };
    const auto onFailed = [spend, repeat, onError = std::move(onError)](const Backend::Error& error) {
        Memory::PurchaseInProgress = false;
        Memory::BackendServiceNotAvail = true;
        // Only a lost answer leaves the outcome open; any other error is the server's refusal.
        if (error.code == Backend::ErrorCode::ServiceUnavailable) unanswered.push_back(spend);
        if (repeat) return;
        GarageSaves::LoadLocal();
        Memory::DestroyTheCar = true;
        onError(error);
    };
    Memory::PurchaseInProgress =
        Backend::SubtractCurrency(Backend::Gold, spend.price, onPaid, onFailed, spend.requestId);
    if (repeat && !Memory::PurchaseInProgress) unanswered.push_back(std::move(spend));
}

}  // namespace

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

    // A failure goes back to the device's copy, so that must hold what was bought with cash since the last autosave.
    GarageSaves::SaveVehicleChanges(static_cast<float>(Time::Real()), 0);
    Preferences::SetInt("Cash", Memory::ModCash);
    SendSpend({Memory::Backend_UID, Backend::NewRequestId(), price, std::move(grant)}, false, std::move(onError));
}

void GoldSpend::AskAgain() {
    if (Memory::LoggedIn == 0 || Memory::BackendServiceNotAvail || Memory::PurchaseInProgress) return;
    const auto mine = std::ranges::find(unanswered, Memory::Backend_UID, &Unanswered::player);
    if (mine == unanswered.end()) return;
    Unanswered spend = std::move(*mine);
    unanswered.erase(mine);
    SendSpend(std::move(spend), true, {});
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
