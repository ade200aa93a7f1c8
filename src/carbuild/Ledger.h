#pragma once

#include "platform/backend/wire/Error.h"

namespace kestrune {

/// The error callback of every call on which the player's data depend.
void MarkBackendUnavailable(const Backend::Error& error);

/// Whether the same request could succeed later; any other was refused.
bool IsWorthRetrying(const Backend::Error& error);

/// The bookkeeping behind Memory's balances.
namespace Ledger {

/// Each sets a mirror from a balance that the backend reported. Cash that the backend has yet to hear of stays counted.
void TakeGoldBalance(int balance);
void TakeCashBalance(int balance);

/// Stores on the device a change of the cash that is not yet there, while logged out. Runs each frame.
void StoreDeviceCash();

/// The cash spends for goods that the backend does not hold yet are dropped, with their price, since a save that would
/// have carried the goods was refused for good. Their cash comes back to the mirror. One that has been sent stays.
/// Whether there were any.
bool DropSpendsForUnsavedGoods();

/// The live garage has been read anew. An open cash spend whose car is not among its records can no longer tell that
/// car by its slot, which now counts another garage's cars: a refusal of it takes nothing back.
void GarageReplaced();

/// Sends the spends of this frame, those that bought something into the garage once the backend holds it, and the
/// amounts that did not reach the backend once it is back. Runs at the end of each frame.
void ResendOwed();

}  // namespace Ledger

}  // namespace kestrune
