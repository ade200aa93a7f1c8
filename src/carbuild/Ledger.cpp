#include "carbuild/Ledger.h"

#include <climits>
#include <list>
#include <optional>
#include <vector>

#include "carbuild/Build.h"
#include "carbuild/CarEdit.h"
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
    /// Of a cash spend for goods, whose refusal takes them back: what they are is kept on the device with the spend.
    bool forGoods = false;
    bool goodsNoted = false;  ///< what the goods are after the spend is with them, or the spend is of an earlier run
    /// The car that the goods are on, or that they are; none for an earlier run's spend, or once the garage has been
    /// read anew.
    std::weak_ptr<VData> car;
    /// The garage whose slots the spend's car is counted in, as it follows the car: once another has taken its place,
    /// the slot names some other car.
    std::weak_ptr<VGarage> garage = Memory::Garage;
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

/// A car of the garage as it stands: on the screens outside the garage and the dealership, the current car's fields
/// hold the current car.
std::optional<VData> RecordNow(int slot) {
    const VData* car = Memory::Garage ? Memory::Garage->At(slot) : nullptr;
    if (!car) return std::nullopt;
    VData record = *car;
    if (slot == Memory::CarIndex && !IsGarageOrDealershipScreen(Memory::GameScreen))
        GarageSaves::WriteCurrentCar(record);
    return record;
}

/// What a purchase can change, as it stands before it: the number of cars, for a car bought, and the current car, for
/// a part fitted to it. What the purchase left is added at the end of its frame, by `NoteGoods`.
Json GoodsBefore() {
    const auto record = RecordNow(Memory::CarIndex);
    if (!record) return nullptr;
    return {
        {"cars", Memory::VehicleCount}, {"car", Memory::CarIndex}, {"record", GarageCodec::EncodeVehicleData(*record)}};
}

/// At the end of the frame of the spend, the goods are in: a car added to the garage, or the car that the spend
/// changed, each as the spend left it. From now on the spend follows its car through the garage.
void NoteGoods(Transfer& spend) {
    spend.goodsNoted = true;
    Json goods = CashCharges::Goods(spend.requestId);
    if (!goods.is_object()) return;
    const bool added = Memory::VehicleCount > goods.value("cars", INT_MAX);
    const int slot = added ? goods.value("cars", -1) : goods.value("car", -1);
    const auto after = RecordNow(slot);
    if (!after) return;
    spend.car = Memory::Garage->Vehicles[slot];
    CashCharges::ChangeGoods([&](const std::string&, const std::string& id, Json& stored) {
        if (id != spend.requestId) return;
        stored["added"] = added;
        stored["car"] = slot;
        stored["after"] = GarageCodec::EncodeVehicleData(*after);
    });
}

/// Undoes one spend's change of a car, piece by piece: a piece as the spend left it goes back to what it was; one that
/// has changed since stays, and if a later open spend made that change on top of this one, a refusal of that one takes
/// the piece back to what it was before both. Whether anything went back.
class Undo {
public:
    /// A later open spend on the same car, as the device keeps it.
    struct Later {
        VData before, after;
    };

    Undo(VData& now, VData before, VData after, std::vector<Later>& later)
        : now_(now), before_(std::move(before)), after_(std::move(after)), later_(later) {}

    bool Run() {
        Digits(&VData::VehicleID, [](int position) {
            return position < Build::Body.End() ? Field{0, Build::Body.End()} : BuildNumberAt(position);
        });
        for (const auto flags :
             {&VData::VehiclePartsInventory, &VData::PremiumWheels, &VData::PowerAdder, &VData::Crate})
            Digits(flags, [](int position) { return Field{position}; });
        Whole(&VData::PaintID);
        Whole(&VData::VehicleDescription);
        Whole(&VData::SpecialtyWheels);
        Whole(&VData::Horsepower);
        Whole(&VData::Class);
        Whole(&VData::RearSticker);
        Whole(&VData::RearStickerSimple);
        Whole(&VData::SideWindowSticker);
        Whole(&VData::SideWindowStickerSimple);
        Whole(&VData::RearStickerSize);
        Whole(&VData::SideWindowStickerSize);
        Whole(&VData::DialIn);
        Whole(&VData::DelayBox);
        Whole(&VData::Plate);
        Whole(&VData::InstantCenter);
        Whole(&VData::VehicleExtendedID);
        Whole(&VData::hoods);
        Whole(&VData::textures);
        Whole(&VData::wings);
        Whole(&VData::accessories);
        Whole(&VData::exhausts);
        return undone_;
    }

    /// Whether the spend changed anything of the car.
    bool Changed() const { return changed_; }

private:
    template <class T>
    void Whole(T VData::*member) {
        Piece([member](VData& car) -> T& { return car.*member; });
    }

    /// A string of digits whose pieces are the fields that `fieldAt` gives, when all three records hold it whole.
    template <class FieldAt>
    void Digits(std::string VData::*member, FieldAt fieldAt) {
        const std::size_t size = (after_.*member).size();
        if ((now_.*member).size() != size || (before_.*member).size() != size) return Whole(member);
        for (int position = 0; position < static_cast<int>(size);) {
            const Field field = fieldAt(position);
            if (!field.FitsIn(after_.*member)) return;
            Piece([member, field](VData& car) { return Span(car.*member, field); });
            position = std::max(field.End(), position + 1);
        }
    }

    /// A part of a string that can be compared and written.
    struct Span {
        std::string& text;
        Field field;
        Span& operator=(const Span& other) {
            text.replace(field.position, field.width, other.field.Text(other.text));
            return *this;
        }
        bool operator==(const Span& other) const { return field.Text(text) == other.field.Text(other.text); }
    };

    template <class Get>
    void Piece(Get get) {
        auto&& before = get(before_);
        auto&& after = get(after_);
        auto&& now = get(now_);
        if (before == after) return;
        changed_ = true;
        if (now == after) {
            now = before;
            undone_ = true;
            return;
        }
        for (Later& later : later_) {
            auto&& built = get(later.before);
            if (!(built == after) || get(later.after) == after) continue;
            built = before;
            return;
        }
    }

    VData& now_;
    VData before_, after_;  ///< only read
    std::vector<Later>& later_;
    bool undone_ = false, changed_ = false;
};

/// Where the car is that a spend's goods are or are on; -1 if it has left the garage.
int SlotOfGoods(const Transfer& spend, const Json& goods) {
    if (!Memory::Garage || !goods.is_object() || !goods.contains("after") || goods.value("gone", false)) return -1;
    // This run knows the car itself; otherwise the spend has the slot that it has followed the car to.
    const auto& cars = Memory::Garage->Vehicles;
    const auto known = spend.car.lock();
    const auto found = known ? std::ranges::find(cars, known) : cars.end();
    if (found == cars.end() && spend.garage.lock() != Memory::Garage) return -1;
    const int slot = found != cars.end() ? static_cast<int>(found - cars.begin()) : goods.value("car", -1);
    const VData* car = Memory::Garage->At(slot);
    // The body tells a car of another garage, as one read anew from a save of another device, from the spend's.
    const VData after = GarageCodec::DecodeVehicleData(goods["after"]);
    return car && car->GetVehicleBodyID() == after.GetVehicleBodyID() ? slot : -1;
}

/// A refused charge paid for nothing, so what it bought leaves the garage, which is saved: a car that it added, or what
/// it changed of a car. Goods that are no longer there as it left them, as a car since sold or a part since replaced,
/// stay with the player, who is told so.
void TakeBack(const Transfer& spend) {
    const Json goods = CashCharges::Goods(spend.requestId);
    // The open spends made after this one on a car, oldest first, as the device keeps them.
    std::vector<std::pair<std::string, Json>> newer;
    bool seen = false;
    CashCharges::ChangeGoods([&](const std::string& player, const std::string& id, Json& other) {
        if (seen && player == spend.player) newer.emplace_back(id, other);
        seen |= id == spend.requestId;
    });
    // Settled before the garage is saved, so that the save no longer names it.
    Forget(spend);
    bool undone = false, changedNothing = false;
    if (const int slot = SlotOfGoods(spend, goods); slot >= 0 && goods.value("added", false)) {
        GarageSaves::RemoveVehicle(slot);
        undone = true;
    } else if (slot >= 0 && goods.contains("record")) {
        VData now = *RecordNow(slot);
        const VData before = GarageCodec::DecodeVehicleData(goods["record"]);
        const VData after = GarageCodec::DecodeVehicleData(goods["after"]);
        std::vector<std::string> laterIds;
        std::vector<Undo::Later> later;
        for (const auto& [id, other] : newer)
            if (!other.value("added", false) && !other.value("gone", false) && other.value("car", -1) == slot &&
                other.contains("record") && other.contains("after")) {
                laterIds.push_back(id);
                later.push_back(
                    {GarageCodec::DecodeVehicleData(other["record"]), GarageCodec::DecodeVehicleData(other["after"])});
            }
        Undo undo(now, before, after, later);
        undone = undo.Run();
        changedNothing = !undo.Changed();
        CashCharges::ChangeGoods([&](const std::string&, const std::string& id, Json& other) {
            const auto found = std::ranges::find(laterIds, id);
            if (found != laterIds.end())
                other["record"] = GarageCodec::EncodeVehicleData(later[found - laterIds.begin()].before);
        });
        if (undone) {
            // In place, so that whatever follows the car still finds it.
            *Memory::Garage->Vehicles[slot] = now;
            if (slot == Memory::CarIndex) GarageSaves::Loadvehicle();
        }
    }
    if (changedNothing) {
        InfoMessageHandler::Tell(
            Tr("The server refused the payment for a purchase, as your cash no longer covers it."));
        return;
    }
    if (!undone) {
        InfoMessageHandler::Tell(
            Tr("The server refused the payment for a purchase, as your cash no longer covers it. What it bought has "
               "since been sold or replaced, so nothing was taken back."));
        return;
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
    const Json goods = GoodsBefore();
    const Transfer& spend = unconfirmed.emplace_back(
        Transfer{.amount = -price, .forGoods = !goods.is_null(), .holdingsBefore = Holdings()});
    CashCharges::Open(spend.player, spend.requestId, price, goods);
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
    if (refused && transfer.forGoods && transfer.player == Memory::Backend_UID) {
        unconfirmed.erase(entry);
        TakeBack(transfer);
        Backend::GetInventory([](const Backend::Inventory& now) { Ledger::TakeCashBalance(now.balances.cash); });
        return;
    }
    if (refused || (transfer.gold && transfer.amount < 0)) {
        unconfirmed.erase(entry);
        Forget(transfer);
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

void Ledger::GarageReplaced() {
    for (Transfer& spend : unconfirmed) {
        if (!spend.forGoods || spend.garage.lock() == Memory::Garage) continue;
        spend.garage = Memory::Garage;
        // Only a car that this run knows is still itself; any other slot would be a guess.
        int slot = -1;
        if (const auto known = spend.car.lock(); known && Memory::Garage) {
            const auto& cars = Memory::Garage->Vehicles;
            if (const auto found = std::ranges::find(cars, known); found != cars.end())
                slot = static_cast<int>(found - cars.begin());
        }
        CashCharges::ChangeGoods([&](const std::string&, const std::string& id, Json& goods) {
            if (id != spend.requestId || !goods.is_object()) return;
            if (slot >= 0)
                goods["car"] = slot;
            else
                goods["gone"] = true;
        });
    }
}

void Ledger::ResendOwed() {
    for (Transfer& transfer : unconfirmed)
        if (transfer.forGoods && !transfer.goodsNoted) NoteGoods(transfer);
    CashCharges::SettleEarlierRuns(
        [](const std::string& id) {
            return std::ranges::find(unconfirmed, id, &Transfer::requestId) != unconfirmed.end();
        },
        [](const Json& charge) {
            unconfirmed.push_back({.amount = -Magnitude(charge.value("price", 0)),
                                   .requestId = charge.value("id", ""),
                                   .resumed = true,
                                   .sent = SpendsOnDevice::SentAt(charge),
                                   .forGoods = charge.contains("goods"),
                                   .goodsNoted = true});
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
