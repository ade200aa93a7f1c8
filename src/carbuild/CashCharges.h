#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/Json.h"

namespace kestrune {

/// Cash spends of an account, kept on the device from when they are made until the backend has taken or refused them,
/// so that a run that ends first leaves the next one to finish them. Each save of the garage names the open spends
/// whose goods it may hold, so the next run charges those whose goods reached the backend, and drops the others,
/// whose goods the backend never held.
namespace CashCharges {

/// `goods` is what the spend is about to buy, for a refusal to take back.
void Open(const std::string& player, const std::string& requestId, int price, const Json& goods);
/// Its first try has gone out at this calendar time.
void Sent(const std::string& requestId, std::int64_t time);
/// Taken or refused: nothing is left to settle. Any other request id is ignored.
void Close(const std::string& requestId);

/// What the open spend with this request id would take back if it were refused; null if there is nothing.
Json Goods(const std::string& requestId);
/// Calls `change` with the player, the request id and what each open spend would take back, and keeps what it changed.
void ChangeGoods(
    const std::function<void(const std::string& player, const std::string& requestId, Json& goods)>& change);
/// The car in that slot has left the logged-in player's garage, and the later ones have moved down a slot: his spends
/// follow their cars.
void CarRemoved(int slot);

/// Whether the saves of the garage name this player's spends yet. Until then a spend for goods has to wait, since a
/// save that holds its goods would not name it.
bool Named(const std::string& player);

/// Whether the backend's copy of the garage has to wait: this run has made a spend for this player, and the saves
/// cannot name it until the spends of an earlier run have been looked up. A save that went without the name would let
/// a run that ended next drop the spend while its goods stayed on the backend. Once the saves name the spends, the
/// garage is saved again.
bool HoldsBackTheGarage(const std::string& player);

/// Once for each logged-in player, before the saves name anything, the backend's garage is asked what it names: the
/// spends of an earlier run on this device, and those of other devices, which the saves go on naming. `resume` takes
/// each named spend of this device that `ofThisRun` does not know, as it is kept on the device, to be charged again
/// under its own request id; the others are closed, and the player is told that what they bought is gone. Runs each
/// frame.
void SettleEarlierRuns(const std::function<bool(const std::string& requestId)>& ofThisRun,
                       const std::function<void(const Json& spend)>& resume);

}  // namespace CashCharges

}  // namespace kestrune
