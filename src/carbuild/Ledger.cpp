#include "carbuild/Ledger.h"

#include <climits>
#include <list>
#include <optional>

#include "carbuild/CashCharges.h"
#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "carbuild/Scramble.h"
#include "carbuild/SpendsOnDevice.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/Overlays.h"
#include "core/ScreenNames.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "race/scene/Dashboard.h"

namespace kestrune {
namespace {

constexpr Scrambler GoldScrambler{"\x6D\xC2\x19\x87\x4A\xF3"};

/// Between tries of an amount that did not reach the backend while it is away, seconds.
constexpr double RetryDelay = 5;

/// A change of a balance that the backend has not confirmed.
struct Transfer {
    bool gold = false;
    int amount = 0;  ///< negative for a spend
    std::string player = Memory::Backend_UID;
    /// The same on every try, so that it counts once even if only the answer was lost.
    std::string requestId = Backend::NewRequestId();
    bool inFlight = false;
    bool failed = false;               ///< at least once; cash has then been booked on the device
    double lastTry = 0;                ///< real time, seconds
    bool resumed = false;              ///< left open by an earlier run
    std::optional<std::int64_t> sent;  ///< calendar time of the first try, seconds
    /// Of a cash spend for goods: the garage before them, as `GoodsBefore` gives it, for a refusal to take them back.
    Json goods;
    /// Of a cash spend: the garage when it was made, to tell whether it bought something that is saved there.
    std::optional<std::size_t> holdingsBefore;
};

std::list<Transfer> unconfirmed;
using Entry = std::list<Transfer>::iterator;

int Saturated(std::int64_t cash) { return static_cast<int>(std::clamp<std::int64_t>(cash, 0, INT_MAX)); }

int Magnitude(int amount) { return Saturated(std::abs(std::int64_t{amount})); }

/// Credits that have not reached the backend yet, kept on the device as the cash spends are, so that a kill does not
/// lose them: the next run sends them again under their own request ids.
constexpr SpendsOnDevice CashCredits{"OpenCashCredits"}, GoldCredits{"OpenGoldCredits"};
const SpendsOnDevice& CreditsOf(bool gold) { return gold ? GoldCredits : CashCredits; }
/// The player whose credits of earlier runs have been taken up.
std::string creditsResumedFor;

/// Settled: the device keeps nothing of it.
void Forget(const Transfer& transfer) {
    if (transfer.amount > 0)
        CreditsOf(transfer.gold).Remove(transfer.requestId);
    else
        CashCharges::Close(transfer.requestId);
}

void NoteSent(const Transfer& transfer) {
    if (transfer.amount > 0)
        CreditsOf(transfer.gold).MarkSent(transfer.requestId, *transfer.sent);
    else
        CashCharges::Sent(transfer.requestId, *transfer.sent);
}

void ResumeCredits() {
    if (Memory::LoggedIn != 1 || Memory::Backend_UID.empty() || creditsResumedFor == Memory::Backend_UID) return;
    creditsResumedFor = Memory::Backend_UID;
    for (const bool gold : {false, true})
        for (const Json& credit : CreditsOf(gold).All()) {
            const std::string id = credit.value("id", "");
            if (credit.value("player", "") != Memory::Backend_UID ||
                std::ranges::find(unconfirmed, id, &Transfer::requestId) != unconfirmed.end())
                continue;
            unconfirmed.push_back({.gold = gold,
                                   .amount = Magnitude(credit.value("price", 0)),
                                   .requestId = id,
                                   .resumed = true,
                                   .sent = SpendsOnDevice::SentAt(credit)});
        }
}

template <class Test>
std::int64_t SumOfCash(Test counts) {
    std::int64_t sum = 0;
    for (const Transfer& transfer : unconfirmed)
        if (!transfer.gold && transfer.player == Memory::Backend_UID && counts(transfer)) sum += transfer.amount;
    return sum;
}

/// The mirror drops only when the backend answers, so spends on their way have to be counted here.
std::int64_t SpendableCash() {
    return Memory::ModCash + SumOfCash([](const Transfer& cash) { return !cash.failed && cash.amount < 0; });
}

void BookCashOnDevice(int amount) {
    Memory::ModCashOld = Memory::ModCash = Saturated(std::int64_t{Memory::ModCash} + amount);
    GarageSaves::SaveLocal();
}

/// The garage as it stands, as a fingerprint.
std::size_t Holdings() {
    return Memory::Garage ? std::hash<std::string>{}(GarageCodec::WriteGarage(*Memory::Garage)) : 0;
}

/// Whether a spend bought something into the garage that the backend does not hold yet. `now` is filled on first use,
/// since it encodes the whole garage.
bool GoodsUnconfirmed(const Transfer& spend, std::optional<std::size_t>& now) {
    if (!spend.holdingsBefore) return false;
    if (!now) now = Holdings();
    if (*now == *spend.holdingsBefore) return false;
    return !CashCharges::Named(spend.player) || GarageSaves::HasUnconfirmedChanges();
}

/// What a purchase can change, as it stands before it: the number of cars, for a car bought, and the current car, for
/// a part fitted to it. On the garage's and the dealership's screens the car on show is not the current car's record.
Json GoodsBefore() {
    const VData* car = Memory::Garage ? Memory::Garage->At(Memory::CarIndex) : nullptr;
    if (!car) return nullptr;
    VData record = *car;
    if (!IsGarageOrDealershipScreen(Memory::GameScreen)) GarageSaves::WriteCurrentCar(record);
    return {
        {"cars", Memory::VehicleCount}, {"car", Memory::CarIndex}, {"record", GarageCodec::EncodeVehicleData(record)}};
}

/// A refused charge paid for nothing, so what it bought leaves the garage, which is saved: a car that it added, or else
/// the car that it changed as it was before.
void TakeBack(const Json& goods) {
    const int cars = goods.value("cars", -1), slot = goods.value("car", -1);
    if (!Memory::Garage || cars < 0) return;
    if (Memory::VehicleCount > cars) {
        GarageSaves::RemoveVehicle(cars);
    } else if (Memory::Garage->At(slot) && goods.contains("record")) {
        Memory::Garage->Vehicles[slot] = std::make_shared<VData>(GarageCodec::DecodeVehicleData(goods["record"]));
        if (slot == Memory::CarIndex) GarageSaves::Loadvehicle();
    }
    Memory::DestroyTheCar = true;
    GarageSaves::bNewCar = true;
    GarageSaves::SaveData();
    InfoMessageHandler::Tell(
        Tr("The server refused the payment for a purchase, as your cash no longer covers it, so "
           "what it bought has been taken back."));
}

/// A cash spend for what the caller is about to put into the garage. It is kept on the device until it is settled, for
/// a run that ends first leaves it to the next.
void OweForGoods(int price) {
    const Transfer& spend =
        unconfirmed.emplace_back(Transfer{.amount = -price, .goods = GoodsBefore(), .holdingsBefore = Holdings()});
    CashCharges::Open(spend.player, spend.requestId, price, spend.goods);
}

void OnConfirmed(Entry entry, int balance) {
    const Transfer transfer = *entry;
    unconfirmed.erase(entry);
    Forget(transfer);
    if (transfer.player != Memory::Backend_UID) return;
    const auto take = transfer.gold ? Ledger::TakeGoldBalance : Ledger::TakeCashBalance;
    if (!transfer.failed && !transfer.resumed) return take(balance);
    // A repeat is answered with the balance of its first arrival, which may be stale by now.
    Backend::GetInventory([take, gold = transfer.gold](const Backend::Inventory& now) {
        take(gold ? now.balances.gold : now.balances.cash);
    });
}

void OnFailed(Entry entry, const Backend::Error& error) {
    const Transfer transfer = *entry;
    entry->inFlight = false;
    entry->failed = true;
    // Gold that was not taken bought nothing, so that spend is not owed.
    const bool refused = !IsWorthRetrying(error);
    if (refused || (transfer.gold && transfer.amount < 0)) {
        unconfirmed.erase(entry);
        Forget(transfer);
    }
    if (refused && !transfer.goods.is_null() && transfer.player == Memory::Backend_UID) {
        TakeBack(transfer.goods);
        Backend::GetInventory([](const Backend::Inventory& now) { Ledger::TakeCashBalance(now.balances.cash); });
        return;
    }

    const bool firstCashCredit = !transfer.gold && !transfer.failed && transfer.amount > 0;
    if (!firstCashCredit) MarkBackendUnavailable(error);
    if (!transfer.gold && !transfer.failed && transfer.player == Memory::Backend_UID) BookCashOnDevice(transfer.amount);
}

/// Asked for so long ago that the server would take it as new, it is taken as having arrived then: it went out, and
/// only an answer on its way back was lost, or the tries that followed every few seconds would have settled it.
void TakeAsArrived(Entry entry) {
    const Transfer transfer = *entry;
    unconfirmed.erase(entry);
    Forget(transfer);
    Log::Warning(
        "A balance change of {} first asked for over {} days ago is taken as done, since the server no longer "
        "knows it",
        transfer.amount, SpendsOnDevice::ResendLimit / (24 * 3600));
    Backend::GetInventory([](const Backend::Inventory& now) {
        Ledger::TakeCashBalance(now.balances.cash);
        Ledger::TakeGoldBalance(now.balances.gold);
    });
}

void Send(Entry entry) {
    if (SpendsOnDevice::OutlivedItsAnswer(entry->sent)) return TakeAsArrived(entry);
    const auto change = entry->amount < 0 ? Backend::SubtractCurrency : Backend::AddCurrency;
    entry->inFlight = true;
    entry->lastTry = Time::Real();
    const bool sent = change(entry->gold ? Backend::Gold : Backend::Cash, Magnitude(entry->amount),
                             std::bind_front(OnConfirmed, entry), std::bind_front(OnFailed, entry), entry->requestId);
    if (!sent) return OnFailed(entry, {.code = Backend::ErrorCode::TicketExpired});
    if (!entry->sent) {
        entry->sent = static_cast<std::int64_t>(Time::Unix());
        NoteSent(*entry);
    }
}

void Begin(Transfer transfer) {
    if (transfer.amount > 0) CreditsOf(transfer.gold).Add(transfer.player, transfer.requestId, transfer.amount);
    Send(unconfirmed.insert(unconfirmed.end(), std::move(transfer)));
}

int Unscrambled(const std::string& gold) { return ParseInt(GoldScrambler.Unscramble(gold).value_or("")).value_or(0); }

}  // namespace

void MarkBackendUnavailable(const Backend::Error&) { Memory::BackendServiceNotAvail = true; }

bool IsWorthRetrying(const Backend::Error& error) {
    using enum Backend::ErrorCode;
    return std::ranges::count(std::array{ServiceUnavailable, TicketExpired, RequestLimit, ClientRateLimit,
                                         ConcurrencyLimit, FunctionRequestFailed},
                              error.code) > 0;
}

void Ledger::TakeGoldBalance(int balance) {
    Memory::CipherGold(balance);
    Memory::UpdateGoldDisplay();
}

void Ledger::TakeCashBalance(int balance) {
    Memory::ModCashOld = Memory::ModCash =
        Saturated(balance + SumOfCash([](const Transfer& cash) { return cash.failed; }));
}

void Ledger::StoreDeviceCash() {
    if (Memory::LoggedIn != 0 || Memory::ModCash == Memory::ModCashOld) return;
    Memory::ModCashOld = Memory::ModCash;
    GarageSaves::SaveLocal();
}

bool Ledger::DropSpendsForUnsavedGoods() {
    std::optional<std::size_t> holdings;
    bool dropped = false;
    for (auto next = unconfirmed.begin(); next != unconfirmed.end();) {
        const Entry entry = next++;
        // One that has gone out bought goods that the backend had confirmed, as it waits for that, or the server may
        // have taken it: either way it stays owed.
        if (entry->inFlight || entry->sent || entry->player != Memory::Backend_UID ||
            !GoodsUnconfirmed(*entry, holdings))
            continue;
        // Booked on the device while the backend seemed away: the price comes back.
        if (entry->failed) BookCashOnDevice(-entry->amount);
        Forget(*entry);
        unconfirmed.erase(entry);
        dropped = true;
    }
    return dropped;
}

void Ledger::ResendOwed() {
    CashCharges::SettleEarlierRuns(
        [](const std::string& id) {
            return std::ranges::find(unconfirmed, id, &Transfer::requestId) != unconfirmed.end();
        },
        [](const Json& charge) {
            unconfirmed.push_back({.amount = -Magnitude(charge.value("price", 0)),
                                   .requestId = charge.value("id", ""),
                                   .resumed = true,
                                   .sent = SpendsOnDevice::SentAt(charge),
                                   .goods = charge.value("goods", Json())});
        });
    ResumeCredits();
    std::optional<std::size_t> holdings;
    for (auto next = unconfirmed.begin(); next != unconfirmed.end();) {
        if (Memory::LoggedIn == 0) return;
        const Entry entry = next++;
        // A first try goes out at once; a repeat when the backend is back, and every few seconds until then, since
        // on the garage's screens nothing else looks for it.
        const bool due =
            !entry->failed || !Memory::BackendServiceNotAvail || Time::Real() - entry->lastTry >= RetryDelay;
        if (!due || entry->inFlight || entry->player != Memory::Backend_UID) continue;
        // A spend that bought something waits until the backend has confirmed the garage that holds it. Sent right
        // behind the save, it can be taken while the save is lost, as by a server that is down for the one and back
        // for the other, and a restart then loads the backend's garage without the goods.
        if (GoodsUnconfirmed(*entry, holdings)) {
            // While the backend is away the purchase stands and is paid on the device, as a spend that failed.
            if (Memory::BackendServiceNotAvail && !std::exchange(entry->failed, true)) BookCashOnDevice(entry->amount);
            continue;
        }
        Send(entry);
    }
}

void WalletMemory::CipherGold(int gold) {
    if (gold >= 0) GoldEncrypt = GoldScrambler.Scramble(std::to_string(gold));
}

void WalletMemory::DecipherGold(const std::string& scrambled) { GoldCash = Unscrambled(scrambled); }

void WalletMemory::UpdateGoldDisplay() { DecipherGold(GoldEncrypt); }

void WalletMemory::ResetGold() { Ledger::TakeGoldBalance(0); }

int WalletMemory::GetGold() { return std::max(Unscrambled(GoldEncrypt), 0); }

bool WalletMemory::AddGold(int amount) {
    Log::Info("Adding Gold: {}", amount);
    // Refused here, the credit is the caller's to claim again: keeping it as well would pay it twice.
    if (Memory::BackendServiceNotAvail) return false;
    UpdateGoldDisplay();
    if (Memory::LoggedIn == 0) return false;
    // Asked as it is. One that moves nothing is owed to no one, so it is not tried again; the backend refuses a
    // negative one.
    if (amount > 0)
        Begin({.gold = true, .amount = amount});
    else
        Backend::AddCurrency(Backend::Gold, amount, Ledger::TakeGoldBalance, MarkBackendUnavailable);
    return true;
}

bool WalletMemory::SubtractGold(int amount) {
    if (Memory::BackendServiceNotAvail) return false;
    UpdateGoldDisplay();
    if (Memory::LoggedIn == 0 || amount < 0 || GetGold() < std::max(amount, 1)) return false;
    if (amount > 0)
        Begin({.gold = true, .amount = -amount});
    else
        Backend::SubtractCurrency(Backend::Gold, 0, Ledger::TakeGoldBalance, MarkBackendUnavailable);
    return true;
}

bool WalletMemory::AddCash(int amount) {
    Log::Info("Adding Cash: {} = {}", amount, std::int64_t{ModCash} + amount);
    if (!std::exchange(Dashboard::bDashAwake, false)) return false;
    ModCash = std::max(ModCash, 0);
    if (amount == 0) return false;
    if (Memory::LoggedIn == 0) {
        // Stored at once. The frame's copy is left behind, so that the frame stores it once more.
        ModCash = Saturated(std::int64_t{ModCash} + Magnitude(amount));
        GarageSaves::SaveLocal();
    } else {
        Begin({.amount = Magnitude(amount)});
    }
    return true;
}

bool WalletMemory::SubtractModCash(int amount) {
    const int price = Magnitude(amount);
    if (ModCash < 1 || price > SpendableCash()) return false;
    if (Memory::LoggedIn == 0)
        // Stored at the next frame, together with what the caller hands over for it in this one: written at once, a
        // kill before the goods were stored would keep the price and lose them.
        ModCash = Saturated(std::int64_t{ModCash} - price);
    else if (price == 0)
        return false;
    else
        // Sent at the end of the frame, or once the backend has confirmed the save of the goods that the caller puts
        // into the garage: the other way round, a kill between the two would keep the price and lose the goods.
        OweForGoods(price);
    return true;
}

}  // namespace kestrune
