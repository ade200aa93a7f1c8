/*
 * Holds back growth that no single player's quota covers: counts per hour, and the room taken by
 * the database and outbox. Each limit is checked by a function that throws a refusal and raises a
 * warning for the operator. RequireBelow compares a stored count with its limit, and its callers
 * decide whether to store the raised count.
 */
#include "server/calls/Growth.h"

#include <fmt/format.h>

#include "server/calls/Outbox.h"

namespace kestrune::Server {

namespace {

/// Refuses as `CountThisHour` would, and gives the count so far.
std::int64_t RequireBelow(Call& call, Shelf shelf, std::string_view key, int limit, RepeatedWarning& warning,
                          const std::string& message) {
    const std::int64_t count = call.storage.GetNumber(shelf, key);
    if (count >= limit) {
        warning.Raise();
        throw Refusal(ErrorCode::ClientRateLimit, message);
    }
    return count;
}

/// Refuses a new account of the caller's address once it has made those it may this hour, or counts it.
void CountAccountOfAddress(Call& call, bool count) {
    const int limit = call.config.accountsPerAddressHour;
    // A caller without a known address cannot be counted, so he passes.
    if (call.address.empty() || limit <= 0) return;
    // Static, so that all calls share one warning rather than each starting its own.
    static RepeatedWarning refused("[accounts] An address has made the new accounts it may this hour: refusing more");
    const Shelf shelf{Shelf::NewAccounts};
    const std::int64_t made = RequireBelow(
        call, shelf, call.address, limit, refused,
        fmt::format("No more than {} new accounts an hour can be made from one address. Please try again later.",
                    limit));
    // RequireRoomForAccount passes false and only looks, so a registration that is checked first
    // and then made counts once.
    if (count) call.storage.SetNumber(shelf, call.address, made + 1);
}

}  // namespace

void CountThisHour(Call& call, Shelf shelf, std::string_view key, int limit, RepeatedWarning& warning,
                   const std::string& message) {
    if (limit <= 0) return;
    // With a limit of 3, counts of 0, 1 and 2 pass and the fourth try is refused. A refused try
    // throws before SetNumber and is not counted.
    call.storage.SetNumber(shelf, key, RequireBelow(call, shelf, key, limit, warning, message) + 1);
}

void RequireRoomForAccount(Call& call) {
    RequireRoomForData(call);
    CountAccountOfAddress(call, false);
}

PlayerId OpenAccount(Call& call) {
    // Room is checked first, so a full server does not use up the address's allowance.
    RequireRoomForData(call);
    CountAccountOfAddress(call, true);
    return call.storage.CreateAccount();
}

void RequireRoomForData(Call& call) {
    const std::uint64_t held =
        static_cast<std::uint64_t>(call.storage.DatabaseBytes()) + OutboxBytes(call.config, call.now);
    // Reaching the budget exactly is already a refusal.
    if (held < call.config.dataBytes) return;
    static RepeatedWarning full("[data] The database holds its budget: refusing what needs more room");
    full.Raise();
    throw Refusal(ErrorCode::TooLarge, "This server has no room for more data at the moment. Please try again later.");
}

}  // namespace kestrune::Server
