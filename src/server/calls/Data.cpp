/*
 * Serves the calls that read saved data and news, write a player's own data and report events.
 * GetData and UpdateData are templates over the shelf kind, so the route table decides what a
 * client can reach: the read-only and title shelves have a reading route and no writing one. Both
 * writers store first and measure afterwards, so a refusal keeps a limit only if the throw makes
 * the caller drop what was written. Event sizes are counted per day on the player's notes.
 */
#include "server/calls/Data.h"

#include <fmt/format.h>

#include "platform/base/Strings.h"
#include "server/calls/Growth.h"

namespace kestrune::Server {
namespace {

/// As the operator would write it.
std::string InMegabytes(std::size_t bytes) { return fmt::format("{:g} MB", static_cast<double>(bytes) / (1 << 20)); }

/// What the client has written on the player's behalf, in bytes.
std::int64_t UserDataBytes(Call& call) {
    // The two shelves share one quota, though an update writes to just one of them.
    return call.storage.Bytes(call.Own(Shelf::User)) + call.storage.Bytes(call.Own(Shelf::Publisher));
}

template <Shelf::Kind Kind>
Json GetData(Call& call, const Json& arguments) {
    // Title data belong to no player, so their shelf is named by its kind alone.
    const Shelf shelf = Kind == Shelf::Title ? Shelf{Kind} : call.Own(Kind);
    const auto keys = arguments.value("keys", Keys{});
    // Absent or empty keys ask for the whole shelf.
    return keys.empty() ? call.storage.GetAll(shelf) : call.storage.GetMany(shelf, keys);
}

template <Shelf::Kind Kind>
Json UpdateData(Call& call, const Json& arguments) {
    const Shelf shelf = call.Own(Kind);
    std::int64_t growth = 0;
    for (const auto& [key, value] : arguments.at("data").get<TextMap>()) {
        Require(!IsOneOf(key, {"isBanned", "verifiedPlayer", "AutomaticShifting"}), ErrorCode::Forbidden,
                "Only the operator may change that.");
        // The old size has to be read before Set replaces the row. Growth is summed over all keys,
        // so one entry can make room for another: +300 and -500 give -200, and neither limit below
        // is checked.
        growth +=
            static_cast<std::int64_t>(key.size() + value.size()) + Storage::RowBytes - call.storage.Bytes(shelf, key);
        call.storage.Set(shelf, key, value);
    }
    // Only an update that takes more room is measured against the quota, so that a player whom the operator's lower
    // quota leaves above it can still save.
    if (growth > 0 && UserDataBytes(call) > static_cast<std::int64_t>(call.config.userDataBytes))
        throw Refusal(ErrorCode::TooLarge, fmt::format("This server keeps at most {} of a player's saved data.",
                                                       InMegabytes(call.config.userDataBytes)));
    // This is the budget of the whole server. An update that frees room or keeps its size passes
    // even when the budget is used up.
    if (growth > 0) RequireRoomForData(call);
    return {};
}

Json WriteEvent(Call& call, const Json& arguments) {
    RecordEvent(call, Field<std::string>(arguments, "name"), Member(arguments, "body"));
    return {};
}

constexpr Route Routes[] = {
    {"GetUserData", GetData<Shelf::User>},
    {"GetReadOnlyData", GetData<Shelf::ReadOnly>},
    {"GetTitleData", GetData<Shelf::Title>},
    {"UpdateUserData", UpdateData<Shelf::User>},
    {"UpdatePublisherData", UpdateData<Shelf::Publisher>},
    {"GetNews", [](Call& call, const Json&) -> Json { return call.storage.News(); }},
    {"WriteEvent", WriteEvent},
    {"GetContentUrl",
     [](Call&, const Json&) -> Json { throw Refusal(ErrorCode::NotFound, "This server hosts no downloads."); }},
};

}  // namespace

std::span<const Route> DataRoutes() { return Routes; }

void RecordEvent(Call& call, std::string name, Json body) {
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    // The day is the clock divided by Day, so the count starts afresh at the same moment for every
    // player, not a day after his first event.
    if (const Seconds today = call.now / Day; call.storage.GetNumber(notes, "eventDay") != today) {
        call.storage.SetNumber(notes, "eventDay", today);
        call.storage.Erase(notes, "eventBytes");
    }
    const std::int64_t bytes = call.storage.GetNumber(notes, "eventBytes") +
                               call.storage.AddEvent({call.now, call.player, std::move(name), std::move(body)});
    if (bytes > static_cast<std::int64_t>(call.config.eventBytesPerDay))
        throw Refusal(ErrorCode::TooLarge, fmt::format("This server takes at most {} of a player's reports in a day.",
                                                       InMegabytes(call.config.eventBytesPerDay)));
    RequireRoomForData(call);
    // The new count is stored last, once both limits have let the event through.
    call.storage.SetNumber(notes, "eventBytes", bytes);
}

}  // namespace kestrune::Server
