#pragma once

#include <functional>

#include "platform/backend/Backend.h"

namespace kestrune {

/// What the purchases of parts and of items share.
namespace GoldSpend {

/// True once, after "Yes". Otherwise it raises the question through `ask`, unless one is already open.
bool TakeConfirmation(const std::function<void()>& ask);

/// Takes the gold on the backend, one spend at a time, and runs `grant` with the new balance in place.
/// `tooPoor` runs instead if the player is not logged in or cannot pay.
void Charge(int price, std::function<void()> grant, Backend::OnError onError,
            const std::function<void()>& tooPoor = {});

/// Asks again for a spend whose answer was lost, under the same request id: the server answers a repeat as it did the
/// first arrival, or takes the gold now if it never arrived. Either way what was paid for is given. A spend left open
/// by an earlier run is settled the same way and its gold given back, since what it bought is gone, unless a save of
/// the garage carried its goods to the backend. Runs each frame.
void AskAgain();

/// The backend holds a save of the garage with what went with it: the spends of this run that it named have their goods
/// there, so they are settled, even if the garage has changed since.
void SavedWith(const Backend::TextMap& with);

/// Whether goods of this run's spends wait for the backend to confirm a save of the garage.
bool WaitsForASave();

/// The garage has gone back to what the backend holds, without the goods of this run's spends that waited for a save:
/// their gold is given back, as for goods that an earlier run did not keep. Whether there were any.
bool GiveBackWhatTheGarageLost();

/// Saves now, whatever the screen.
void SaveGarage();

}  // namespace GoldSpend

}  // namespace kestrune
