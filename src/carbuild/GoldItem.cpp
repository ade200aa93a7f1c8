/*
 * Delivers account items that are already paid for, each through its own backend call, and keeps
 * undelivered ones for another try. ProcessPurchase sends the call; a good answer reaches Confirm,
 * which takes the item off the backlog and resets the retry count. ExecuteAPICallBacklog starts at
 * most one entry a run, and turns to the items only when no plain call is waiting.
 */
#include "carbuild/GoldItem.h"

#include "accounts/OnGUIDriver.h"
#include "carbuild/Ledger.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"

namespace kestrune {
namespace {

using Item = std::shared_ptr<GoldItem>;

constexpr int RunsBeforeGivingUp = 4;
constexpr char TagFailure[] = "Failed to update team tag";

void Queue(const Item& item) {
    auto& queue = Memory::queuedGoldItemPurchaseBacklog;
    // Compared by pointer, so a retried item is not listed twice, while two items with the same
    // tag are two entries.
    if (std::ranges::count(queue, item) == 0) queue.push_back(item);
}

void Confirm(const Item& item) {
    std::erase(Memory::queuedGoldItemPurchaseBacklog, item);
    Memory::CloudAPIRetryAttempts = 0;
}

Backend::OnError FailureLogger(std::string prefix) {
    return [prefix](const Backend::Error& error) { Memory::LogFailedPurchaseGoldItem(prefix + error.Report()); };
}

/// False if a value is missing; those before it are taken all the same.
bool TakeTagChange(const Json& result) {
    const auto take = [](auto& field, const auto& value) {
        if (value) field = *value;
        return value.has_value();
    };
    Memory::TagChange& change = Memory::teamTagChanges;
    // The && stops at the first gap: with `changes` missing, nextTimeChange is already stored and
    // the old tag stays.
    return take(change.nextTimeChange, ParseInt64(Backend::TextOf(Member(result, "nextTimeChange")))) &&
           take(change.changes, ParseInt(Backend::TextOf(Member(result, "changes")))) &&
           take(change.tag, Read<std::string>(result, "tag"));
}

template <class Queue>
auto TakeFirst(Queue& queue) {
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void GoldItem::InsufficientGold() const { OnGUIDriver::DisplayErrorMessage("Insufficient Gold"); }

void GoldItemGodTier::ProcessPurchase() {
    // Queued before the call goes out, so that an error or a lost answer leaves it there for the
    // next try.
    Queue(shared_from_this());
    const auto onResult = [self = shared_from_this()](const Json& result) {
        if (result != true) return;
        Memory::GodTierActivated = Memory::GodTierPurchased = true;
        Confirm(self);
        MenuDriver::RefreshPage();
    };
    Backend::CallFunction("purchaseGodTier", nullptr, onResult,
                          FailureLogger("Failed to update Backend with GodTier: "));
}

void GoldItemTeamTagColor::ProcessPurchase() {
    Queue(shared_from_this());
    Memory::TeamTagColor = color;
    Backend::UpdateUserData({{"TeamColor", Name()}}, std::bind_front(Confirm, shared_from_this()),
                            FailureLogger("Failed to update Backend with new team color: "));
}

// Each call counts as a change and raises the next price, so this item is queued only after a failure.
void GoldItemTeamTag::ProcessPurchase() {
    const Item self = shared_from_this();
    const auto onResult = [self](const Json& result) {
        // An answer means that the change has been counted, so the item is settled even if fields
        // are missing.
        Confirm(self);
        if (!TakeTagChange(result)) return OnGUIDriver::DisplayErrorMessage(TagFailure);
        Memory::TeamTag = Memory::teamTagChanges.tag;
        MenuDriver::RefreshPage();
    };
    const auto onError = [self](const Backend::Error& error) {
        OnGUIDriver::DisplayErrorMessage(TagFailure);
        Memory::LogFailedPurchaseGoldItem(std::string(TagFailure) + ": " + error.Report());
        if (IsWorthRetrying(error)) Queue(self);
    };
    if (!Backend::CallFunction("changeTeam", tag, onResult, onError)) Queue(self);
}

void WalletMemory::ForgetUnsentCalls() {
    CloudAPICallBacklog.clear();
    queuedGoldItemPurchaseBacklog.clear();
    CloudAPIRetryAttempts = 0;
}

void WalletMemory::ExecuteAPICallBacklog() {
    const bool idle = CloudAPICallBacklog.empty() && queuedGoldItemPurchaseBacklog.empty();
    // Idle runs do not count. Without a Confirm in between, runs 1 to 3 each start one entry; run
    // 4 starts none and counts from 0 again.
    if (idle || ++CloudAPIRetryAttempts >= RunsBeforeGivingUp) {
        CloudAPICallBacklog.clear();  // paid items are never given up
        CloudAPIRetryAttempts = 0;
    } else if (!CloudAPICallBacklog.empty()) {
        TakeFirst(CloudAPICallBacklog)();
    } else {
        // Off the queue before it runs, so that ProcessPurchase can put it back at the end.
        TakeFirst(queuedGoldItemPurchaseBacklog)->ProcessPurchase();
    }
}

}  // namespace kestrune
