/*
 * Lets a player list his tournaments, read their objects and write two of them, the status and the
 * results. A write finds the group among the caller's own, compares versions, and passes the sent
 * object to CheckedStatus or CheckedResults. Both start from the stored object and take over only
 * what competitors may change, so what SaveGroup gets is never the client's object as sent.
 */
#include "server/calls/Groups.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "server/calls/Accounts.h"
#include "server/tournaments/Official.h"

namespace kestrune::Server {
namespace {

constexpr int LastRound = 5;

/// Competitors move the round, its end and its warning. The rest must come back as it was.
Json CheckedStatus(const Group& group, const Json& sent) {
    Json status = group.objects.at("status");
    const int round = Field<int>(sent, "rd");
    status["rd"] = round;
    status["rt"] = Field<std::int64_t>(sent, "rt");
    // The warning may be added, but once it is stored it has to be sent each time, or the sizes
    // below differ.
    if (sent.contains("w")) status["w"] = Field<int>(sent, "w");
    // Equal sizes and an equal value for each stored member together mean that nothing was added,
    // dropped or altered. The round, end and warning were copied over above, so they match by
    // themselves.
    const bool restUnchanged =
        sent.size() == status.size() &&
        std::ranges::all_of(status.items(), [&](const auto& item) { return Member(sent, item.key()) == item.value(); });
    Require(restUnchanged, ErrorCode::Forbidden, "The tournament's settings cannot be changed.");

    // Fees are refunded at round 0, so only the server's own rule takes a custom tournament out of it.
    const bool waitsForStart = !IsOfficial(group) && RoundOf(group) == 0;
    // A round may stay or go forward, never back. At round 2 a tournament accepts 2 to 5; a custom
    // one at round 0 accepts only 0.
    Require(round >= RoundOf(group) && round <= (waitsForStart ? 0 : LastRound), ErrorCode::Forbidden,
            "The tournament cannot go to that round.");
    return status;
}

/// Clients write the entrants' results as decimal texts, and read them as numbers.
Json CheckedResults(const Group& group, const Json& sent) {
    Json results = Member(group.objects, "pos");
    Require(sent.is_array() && results.is_array() && sent.size() == results.size(), ErrorCode::Forbidden,
            "The list of entrants cannot be changed.");
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto result = sent[i].is_string() ? ParseInt64(sent[i].get<std::string>()) : As<std::int64_t>(sent[i]);
        // The bits in SeedBits tie a result to its entrant and must stay as stored at each place;
        // the other bits are free to change. If the mask were 0xFF, 0x105 could become 0x205 but
        // not 0x206.
        Require(result && (*result & SeedBits) == (results[i].get<std::int64_t>() & SeedBits), ErrorCode::Forbidden,
                "The seeds cannot be changed.");
        results[i] = *result;
    }
    return results;
}

Json ListMemberships(Call& call, const Json& arguments) {
    Require(arguments.at("entity").get<EntityKey>() == PlayerKey(call.player), ErrorCode::Forbidden,
            "You can list only your own tournaments.");
    // Watchers read the boards, so every member is a competitor.
    std::vector<Membership> memberships;
    for (const Group& group : call.storage.GroupsOf(call.player))
        memberships.push_back({group.name, GroupKey(group.id), {CompetitorRole}});
    return memberships;
}

Json GetGroupObjects(Call& call, const Json& arguments) {
    const Group group = OwnGroup(call, Member(arguments, "group"));
    return GroupObjects{GroupKey(group.id), group.version, group.objects};
}

Json SetGroupObject(Call& call, const Json& arguments) {
    Group group = OwnGroup(call, Member(arguments, "group"));
    // Keeps one competitor from overwriting what another has just saved: a client that read
    // version 7 is refused once the stored one is 8, and has to read again.
    Require(Field<std::int64_t>(arguments, "expectedVersion") == group.version, ErrorCode::VersionMoved,
            "The tournament has moved on.");
    const std::string name = Field<std::string>(arguments, "name");
    Require(IsOneOf(name, {"status", "pos"}), ErrorCode::Forbidden, "Only the server may write that.");
    group.objects[name] = (name == "status" ? CheckedStatus : CheckedResults)(group, Member(arguments, "object"));
    call.storage.SaveGroup(group);
    return {};
}

constexpr Route Routes[] = {
    {"ListMemberships", ListMemberships},
    {"GetGroupObjects", GetGroupObjects},
    {"SetGroupObject", SetGroupObject},
};

}  // namespace

std::span<const Route> GroupRoutes() { return Routes; }

EntityKey GroupKey(GroupId group) { return {std::to_string(group), "group"}; }

// Searches the caller's groups and not all of them, so the lookup is also the membership check. A
// group that does not exist and one he is not in give the same answer.
std::optional<Group> FindOwnGroup(Call& call, const Json& key) {
    const auto wanted = key.get<EntityKey>();
    for (Group& group : call.storage.GroupsOf(call.player))
        if (GroupKey(group.id) == wanted) return std::move(group);
    return std::nullopt;
}

Group OwnGroup(Call& call, const Json& key) {
    std::optional<Group> group = FindOwnGroup(call, key);
    Require(group.has_value(), ErrorCode::Forbidden, "You are not in that tournament.");
    return std::move(*group);
}

// Throws if the status or its round is missing, so every group must be stored with both.
int RoundOf(const Group& group) { return group.objects.at("status").at("rd"); }

}  // namespace kestrune::Server
