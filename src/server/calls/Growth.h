#pragma once

#include "platform/base/RepeatedWarning.h"
#include "server/Call.h"

// What the server lets its data grow by, beside each player's own quotas: the accounts that one address makes, the
// recovery mails that are asked for, and the size of the database and the outbox together.
namespace kestrune::Server {

/// The counts that the upkeep empties each hour of the clock.
inline constexpr Shelf::Kind HourlyShelves[] = {Shelf::NewAccounts, Shelf::MailsTo, Shelf::MailsFrom};

/// Counts one more for `key` this hour, on one of the hourly shelves. Once it holds `limit`, it refuses with
/// `ClientRateLimit` and `message` instead, and raises `warning`. A limit of 0 leaves it open.
void CountThisHour(Call& call, Shelf shelf, std::string_view key, int limit, RepeatedWarning& warning,
                   const std::string& message);

/// Makes an account for the caller, if his address has made fewer than it may this hour and the data have room.
PlayerId OpenAccount(Call& call);
/// Refuses as `OpenAccount` would, without counting the account: a registration asks before its password is hashed.
void RequireRoomForAccount(Call& call);

/// Refuses a write that needs more room once the database and the outbox hold the budget.
void RequireRoomForData(Call& call);

}  // namespace kestrune::Server
