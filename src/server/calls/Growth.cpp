#include "server/calls/Growth.h"

#include <fmt/format.h>

#include "server/calls/Outbox.h"

namespace kestrune::Server {

void CountThisHour(Call& call, Shelf shelf, std::string_view key, int limit, RepeatedWarning& warning,
                   const std::string& message) {
    if (limit <= 0) return;
    const std::int64_t count = call.storage.GetNumber(shelf, key);
    if (count >= limit) {
        warning.Raise();
        throw Refusal(ErrorCode::ClientRateLimit, message);
    }
    call.storage.SetNumber(shelf, key, count + 1);
}

PlayerId OpenAccount(Call& call) {
    RequireRoomForData(call);
    if (!call.address.empty()) {
        static RepeatedWarning refused(
            "[accounts] An address has made the new accounts it may this hour: refusing more");
        const int limit = call.config.accountsPerAddressHour;
        CountThisHour(call, {Shelf::NewAccounts}, call.address, limit, refused,
                      fmt::format("No more than {} new accounts an hour can be made from one address. Please try "
                                  "again later.",
                                  limit));
    }
    return call.storage.CreateAccount();
}

void RequireRoomForData(Call& call) {
    const std::uint64_t held =
        static_cast<std::uint64_t>(call.storage.DatabaseBytes()) + OutboxBytes(call.config, call.now);
    if (held < call.config.dataBytes) return;
    static RepeatedWarning full("[data] The database holds its budget: refusing what needs more room");
    full.Raise();
    throw Refusal(ErrorCode::TooLarge, "This server has no room for more data at the moment. Please try again later.");
}

}  // namespace kestrune::Server
