#include "server/calls/Growth.h"

#include <fmt/format.h>

#include "platform/base/RepeatedWarning.h"

namespace kestrune::Server {
namespace {

void CountAccountOfAddress(Call& call) {
    if (call.address.empty() || call.config.accountsPerAddressHour <= 0) return;
    const Shelf made{Shelf::NewAccounts};
    const std::int64_t count = call.storage.GetNumber(made, call.address);
    if (count >= call.config.accountsPerAddressHour) {
        static RepeatedWarning refused(
            "[accounts] An address has made the new accounts it may this hour: refusing more");
        refused.Raise();
        throw Refusal(ErrorCode::ClientRateLimit,
                      fmt::format("No more than {} new accounts an hour can be made from one address. Please try "
                                  "again later.",
                                  call.config.accountsPerAddressHour));
    }
    call.storage.SetNumber(made, call.address, count + 1);
}

}  // namespace

PlayerId OpenAccount(Call& call) {
    RequireRoomForData(call);
    CountAccountOfAddress(call);
    return call.storage.CreateAccount();
}

void RequireRoomForData(Call& call) {
    if (static_cast<std::uint64_t>(call.storage.DatabaseBytes()) < call.config.dataBytes) return;
    static RepeatedWarning full("[data] The database holds its budget: refusing what needs more room");
    full.Raise();
    throw Refusal(ErrorCode::TooLarge, "This server has no room for more data at the moment. Please try again later.");
}

}  // namespace kestrune::Server
