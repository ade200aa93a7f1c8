/*
 * Lets players host, join, start and leave their own tournaments, and moves the entry fees. A
 * tournament is a group whose objects hold "status", the entrants' names in "players" and their
 * seeds in "pos"; its members are stored apart, in the same order as the names, and `Withdraw`
 * relies on that. Creating one also enrols its host, so he is the first member. Until the start,
 * entering takes the fee and leaving or expiry gives it back; afterwards no fee is moved here.
 */
#include "server/tournaments/Custom.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Format.h"
#include "server/calls/Accounts.h"
#include "server/calls/Economy.h"
#include "server/calls/Groups.h"
#include "server/calls/Names.h"
#include "server/tournaments/Official.h"

namespace kestrune::Server {
namespace {

constexpr int MaxFee = 100'000'000;
/// The game recognises only four digits.
constexpr int FirstCode = 1000, CodeCount = 9000;
constexpr std::size_t MaxNameLength = 25, MaxDeviceDigestLength = 64;
constexpr int FewestForCash = 2, FewestForGold = 8;
constexpr Seconds FirstRoundLength = 300;
// Counted from the creation and from the start. When the time is up, `SweepCustomTournaments`
// deletes the group.
constexpr Seconds WaitingLifetime = Day, StartedLifetime = Hour;

bool IsForGold(const Group& group) { return group.objects.at("status").at("gold"); }

/// `direction` is -1 to take the fee and 1 to give it back.
void MoveFee(Storage& storage, const Group& group, PlayerId player, int direction) {
    const int fee = group.objects.at("status").at("fee");
    ChangeBalance(storage, player, IsForGold(group) ? Gold : Cash, direction * fee);
}

/// Before the start the seeds follow the order of entry.
void SaveWithFreshSeeds(Storage& storage, Group& group) {
    // The first entrant gets `LadderSize`, the next one less, and so on. The list is built anew
    // each time because a withdrawal moves up everyone behind.
    Json seeds = Json::array();
    for (std::size_t index = 0; index < group.objects["players"].size(); ++index) seeds.push_back(LadderSize - index);
    group.objects["pos"] = seeds;
    storage.SaveGroup(group);
}

// A player whose stored number equals the one in the flags may host whatever the switches say; one
// without a number cannot pass that way. For others a cash tournament needs the first switch, and
// a gold one needs both.
bool MayHost(Call& call, bool forGold) {
    const Json flags = ParseJson(call.storage.Get({Shelf::Title}, "flags").value_or("")).value_or(nullptr);
    const auto adminId = ParseInt(call.storage.Get(call.Own(Shelf::ReadOnly), "AdminTournamentID").value_or(""));
    if (adminId && adminId == Read<int>(flags, "Admin Tournament ID")) return true;
    return Read<int>(flags, "Custom Tournaments") == 1 && (!forGold || Read<int>(flags, "Gold Tournaments") == 1);
}

int FreeCode(Call& call) {
    // Begins at a random code and tries each one once, wrapping at the end: if `first` is 8999,
    // the codes are 9999, then 1000, 1001 and so on.
    const int first = call.random() % CodeCount;
    for (int step = 0; step < CodeCount; ++step) {
        const int code = FirstCode + (first + step) % CodeCount;
        // A custom group's name begins with its code, so a code is free when no group's name
        // begins with it.
        if (call.storage.GroupsBeginning(std::to_string(code)).empty()) return code;
    }
    throw Refusal(ErrorCode::Refused, "Too many tournaments are open. Please try again later.");
}

// Works on its own copy of the group, which it saves. All the checks come before the fee is taken,
// so a player who fails one has paid nothing.
void Enrol(Call& call, Group group, const std::string& device) {
    Storage& storage = call.storage;
    const std::optional<std::string> name = storage.DisplayName(call.player);
    if (!IsPrintable(device, 1, MaxDeviceDigestLength)) throw BadField("id");
    Require(name && MayCompete(call), ErrorCode::Refused, "This account cannot enter tournaments.");
    // Official groups do not count, so a player may be in one of those and in one custom
    // tournament at once.
    Require(std::ranges::all_of(storage.GroupsOf(call.player), IsOfficial), ErrorCode::Refused,
            "You are already in a tournament.");

    Json& players = group.objects["players"];
    Require(RoundOf(group) == 0, ErrorCode::Refused, "That tournament has already started.");
    Require(players.size() < LadderSize, ErrorCode::Refused, "That tournament is full.");
    Require(std::count(players.begin(), players.end(), *name) == 0 &&
                std::ranges::count(storage.Members(group.id), device, &GroupMember::device) == 0,
            ErrorCode::Refused, "This name or device has already entered that tournament.");

    MoveFee(storage, group, call.player, -1);
    // The name and the member must be added together, both at the end, to keep the two lists in
    // step.
    players.push_back(*name);
    SaveWithFreshSeeds(storage, group);
    storage.AddMember(group.id, {call.player, device});
    storage.Set(call.Own(Shelf::ReadOnly), "CustomPaid", "0");
}

}  // namespace

Json CreateCustomTournament(Call& call, const Json& argument) {
    const int fee = Field<int>(argument, "W");
    const bool forGold = Field<bool>(argument, "isGoldWager");
    const std::string name = Field<std::string>(argument, "name");
    Require(fee >= 0 && fee <= MaxFee, ErrorCode::Refused, "That entry fee is not allowed.");
    Require(IsPrintable(name, 1, MaxNameLength) && !IsProfane(name), ErrorCode::Refused,
            "A tournament cannot have that name.");
    Require(MayHost(call, forGold), ErrorCode::Refused, "Such tournaments cannot be hosted at the moment.");

    const Json status = {{"rd", 0},
                         {"rt", 0},
                         {"lob", Field<int>(argument, "lob")},
                         {"R", Field<int>(argument, "R")},
                         {"st", call.now},
                         {"gold", forGold},
                         {"fee", fee}};
    // Code 4321 and the name "Cup" make the group "4321CCup", the full name by which others join.
    const int code = FreeCode(call);
    const GroupId group = call.storage.CreateGroup(
        fmt::format("{}C{}", code, name), {{"status", status}, {"players", Json::array()}}, call.now + WaitingLifetime);
    Enrol(call, *call.storage.GetGroup(group), Field<std::string>(argument, "id"));
    return {{"code", code}, {"id", GroupKey(group)}};
}

Json JoinCustomTournament(Call& call, const Json& argument) {
    // An unknown name becomes group 0, which is not found either, so one refusal covers both
    // cases.
    const std::optional<Group> group =
        call.storage.GetGroup(call.storage.FindGroup(Field<std::string>(argument, "name")).value_or(0));
    Require(group && !IsOfficial(*group), ErrorCode::NotFound, "That tournament no longer exists.");
    Enrol(call, *group, Field<std::string>(argument, "id"));
    return GroupKey(group->id);
}

Json StartCustomTournament(Call& call, const Json& argument) {
    Group group = OwnGroup(call, argument);
    Require(!IsOfficial(group), ErrorCode::Forbidden, "That is not a custom tournament.");
    // Without this, a second request would set the start and the times of the round again.
    if (RoundOf(group) > 0) return {};  // every entrant of a full ladder asks

    const std::vector<GroupMember> entrants = call.storage.Members(group.id);
    // Members come in the order of entry, so the first is the host. If he leaves before the start,
    // the next in line takes his place. Once the ladder is full, any entrant may start it.
    Require(entrants.front().player == call.player || entrants.size() == LadderSize, ErrorCode::Refused,
            "Only the host can start the tournament.");
    // Seven entrants are too few for gold, while two are enough for cash.
    Require(std::ssize(entrants) >= (IsForGold(group) ? FewestForGold : FewestForCash), ErrorCode::Refused,
            "The tournament needs more entrants.");
    group.objects["status"].update({{"rd", 1}, {"rt", call.now + FirstRoundLength}, {"st", call.now}});
    group.expires = call.now + StartedLifetime;
    call.storage.SaveGroup(group);
    return {};
}

// If the caller is not in such a group, or it is official, nothing happens and the answer is the
// same.
Json LeaveCustomTournament(Call& call, const Json& argument) {
    if (const auto group = FindOwnGroup(call, argument); group && !IsOfficial(*group)) Withdraw(call, *group);
    return {};
}

// The caller must be a member of the group, since his place in the list is looked up without a
// check.
void Withdraw(Call& call, Group group) {
    const std::vector<GroupMember> members = call.storage.Members(group.id);
    // After the start the lists stay whole, or the prize pool and the ladder would shrink.
    if (RoundOf(group) == 0) {
        MoveFee(call.storage, group, call.player, 1);
        // His place among the members is his place among the names: if the members are 7, 9 and
        // 12, player 9 is at index 1, and so the second name goes.
        group.objects["players"].erase(std::ranges::find(members, call.player, &GroupMember::player) - members.begin());
        SaveWithFreshSeeds(call.storage, group);
    }
    call.storage.DeleteMember(group.id, call.player);
    // The list was read before he was deleted, so a size of 1 means that nobody is left.
    if (members.size() == 1) call.storage.DeleteGroup(group.id);
}

void SweepCustomTournaments(Call& call) {
    for (const GroupId id : call.storage.ExpiredGroups(call.now)) {
        // Only those who still wait for a start get their fee back. The members must be read
        // before the group is deleted.
        if (const Group group = *call.storage.GetGroup(id); RoundOf(group) == 0)
            for (const GroupMember& member : call.storage.Members(id)) MoveFee(call.storage, group, member.player, 1);
        call.storage.DeleteGroup(id);
    }
}

}  // namespace kestrune::Server
