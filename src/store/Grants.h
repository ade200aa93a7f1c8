#pragma once

#include "carbuild/VData.h"
#include "platform/backend/wire/Records.h"

/// Turning bought items into gold, cash and cars.
///
/// An item stays in the backend's inventory until every share of it is confirmed there, so it may be met many times.
/// What has been done for it is remembered for the process, and each meeting repeats only the step that is missing.
namespace kestrune::Grants {

/// An inventory read has met the item. One that the store does not sell is ignored.
void Owe(const Backend::Item& item);

/// Takes the next steps. After one that fails, an item waits until it is met again.
void Advance();

/// The racer car of that index as it is delivered, with the `option` picked on its card.
VData DeliveredRacer(int index, int option);

}  // namespace kestrune::Grants
