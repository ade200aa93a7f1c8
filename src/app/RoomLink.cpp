/*
 * Turns the server option into a dialer for the room client and leaves the client alone when the
 * option is empty.
 */
#include "app/RoomLink.h"

#include <re2/re2.h>

#include "app/Game.h"
#include "platform/base/Format.h"
#include "platform/rooms/Link.h"
#include "platform/rooms/RoomClient.h"

namespace kestrune {

void LinkRooms(const GameOptions& options) {
    if (options.server.empty()) return;
    std::string scheme, host, port;
    RE2::PartialMatch(options.server, R"(^(?:(\w+)://)?([^:/]*)(?::(\d+))?)", &scheme, &host, &port);
    // A written port wins; otherwise https gives 443 and other or absent schemes give 80.
    UseRoomServer(NetworkDialer(host, ParseInt(port).value_or(scheme == "https" ? 443 : 80), options.speed));
}

}  // namespace kestrune
