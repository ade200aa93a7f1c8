#include "carbuild/GoldSpend.h"

#include <list>

#include "carbuild/GarageSaves.h"
#include "carbuild/Ledger.h"
#include "carbuild/PlayerEvent.h"
#include "carbuild/SpendsOnDevice.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Json.h"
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

/// Every spend that has been sent and not yet decided. The next run cannot give what it bought, so it pays the gold
/// back, unless the goods reached the backend with a save of the garage.
constexpr SpendsOnDevice OpenSpends{"OpenGoldSpends"};
/// The open spends whose goods went into the garage, stored with it: the save that carries the goods names their spend.
NamesInGarage inGarage{Backend::GoldSpendsInGarage, OpenSpends};
/// The refund's request id is the spend's with this added, so that it too counts once.
constexpr char RefundSuffix[] = "-refund";

/// The spend whose goods are being given.
std::optional<std::string> granting;

void Close(const std::string& requestId) {
    inGarage.Unname(requestId);
    OpenSpends.Remove(requestId);
}

/// Spends of this run that were paid, whose goods wait for the backend to confirm the garage that holds them.
std::vector<std::string> awaitingSave;

void CloseWhenSaved() {
    if (awaitingSave.empty() || GarageSaves::HasUnconfirmedChanges()) return;
    for (const std::string& id : std::exchange(awaitingSave, {})) Close(id);
}

/// Those of an earlier run: taken at most once by repeating the spend, then given back at most once.
bool refundInFlight = false;

bool reading = false;

/// Once for each logged-in player: the stored list tells which spends' goods reached the backend, and names other
/// devices' spends that every save has to go on naming.
void ReadWhatTheGarageHolds() {
    const auto onRead = [player = Memory::Backend_UID](const Backend::TextMap& data) {
        reading = false;
        if (player == Memory::Backend_UID) inGarage.TakeStored(player, data);
    };
    reading = Backend::GetUserData({inGarage.Key()}, onRead, [](const Backend::Error& error) {
        reading = false;
        MarkBackendUnavailable(error);
    });
}

void RefundEarlierRun() {
    if (refundInFlight) return;
    const Json open = OpenSpends.All();
    const auto earlier = std::ranges::find_if(open, [](const Json& spend) {
        return spend.value("player", "") == Memory::Backend_UID &&
               std::ranges::none_of(unanswered,
                                    [&](const Unanswered& mine) { return mine.requestId == spend.value("id", ""); }) &&
               std::ranges::find(awaitingSave, spend.value("id", "")) == awaitingSave.end();
    });
    if (earlier == open.end() || Memory::PurchaseInProgress) return;
    const std::string id = earlier->value("id", "");
    // Its goods are in the garage that the backend holds: they were given, and the gold stays paid.
    if (inGarage.Names(id)) return Close(id);
    const int price = earlier->value("price", 0);
    const auto onFailed = [](const Backend::Error& error) {
        refundInFlight = false;
        MarkBackendUnavailable(error);
    };
    const auto refund = [id, price, onFailed](int) {
        refundInFlight = Backend::AddCurrency(
            Backend::Gold, price,
            [id](int balance) {
                refundInFlight = false;
                Close(id);
                Ledger::TakeGoldBalance(balance);
                Backend::GetInventory(
                    [](const Backend::Inventory& now) { Ledger::TakeGoldBalance(now.balances.gold); });
            },
            onFailed, id + RefundSuffix);
    };
    const auto refused = [id, onFailed](const Backend::Error& error) {
        // Refused, the gold was never taken.
        if (error.code != Backend::ErrorCode::ServiceUnavailable) {
            refundInFlight = false;
            return Close(id);
        }
        onFailed(error);
    };
    // Asked for so long ago that the server would take the gold again: it went out, and only the answer was lost.
    if (SpendsOnDevice::OutlivedItsAnswer(SpendsOnDevice::SentAt(*earlier))) {
        return refund(0);
    }
    refundInFlight = Backend::SubtractCurrency(Backend::Gold, price, refund, refused, id);
}

/// `repeat` says that this is the same request again, which the server answers as it did the first time.
void SendSpend(Unanswered spend, bool repeat, Backend::OnError onError) {
    const auto onPaid = [grant = spend.grant, repeat, id = spend.requestId](int balance) {
        Memory::PurchaseInProgress = false;
        Ledger::TakeGoldBalance(balance);
        granting = id;
        grant();
        granting.reset();
        // Goods outside the garage, such as a team tag, have left with their own calls: nothing is left to settle.
        if (inGarage.Names(id))
            awaitingSave.push_back(id);
        else
            Close(id);
        // The balance of a repeat is the one of its first arrival.
        if (repeat)
            Backend::GetInventory([](const Backend::Inventory& now) { Ledger::TakeGoldBalance(now.balances.gold); });
    };
    const auto onFailed = [spend, repeat, onError = std::move(onError)](const Backend::Error& error) {
        Memory::PurchaseInProgress = false;
        Memory::BackendServiceNotAvail = true;
        // Only a lost answer leaves the outcome open; any other error is the server's refusal.
        if (error.code == Backend::ErrorCode::ServiceUnavailable)
            unanswered.push_back(spend);
        else
            Close(spend.requestId);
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
    Unanswered spend{Memory::Backend_UID, Backend::NewRequestId(), price, std::move(grant)};
    OpenSpends.Add(spend.player, spend.requestId, spend.price, static_cast<std::int64_t>(Time::Unix()));
    SendSpend(std::move(spend), false, std::move(onError));
}

void GoldSpend::AskAgain() {
    const bool read = inGarage.ReadFor(Memory::Backend_UID);
    if (!read) inGarage.Store();
    if (Memory::LoggedIn == 0 || Memory::BackendServiceNotAvail || Memory::PurchaseInProgress) return;
    if (!read && !reading && !Memory::Backend_UID.empty()) ReadWhatTheGarageHolds();
    const auto mine = std::ranges::find(unanswered, Memory::Backend_UID, &Unanswered::player);
    CloseWhenSaved();
    if (mine == unanswered.end()) {
        if (read) RefundEarlierRun();
        return;
    }
    Unanswered spend = std::move(*mine);
    unanswered.erase(mine);
    SendSpend(std::move(spend), true, {});
}

void GoldSpend::SavedWith(const Backend::TextMap& with) {
    const auto names = with.find(inGarage.Key());
    const Json ids = names == with.end() ? Json() : ParseJson(names->second).value_or(Json());
    if (!ids.is_array()) return;
    std::erase_if(awaitingSave, [&ids](const std::string& id) {
        if (std::ranges::find(ids, Json(id)) == ids.end()) return false;
        Close(id);
        return true;
    });
}

bool GoldSpend::WaitsForASave() { return !awaitingSave.empty(); }

bool GoldSpend::GiveBackWhatTheGarageLost() {
    // No longer named, each is refunded once it is found open and unclaimed.
    for (const std::string& id : awaitingSave) inGarage.Unname(id);
    return !std::exchange(awaitingSave, {}).empty();
}

void GoldSpend::SaveGarage() {
    if (granting) inGarage.Name(*granting);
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
