/*
 * Runs the cloud functions, which clients call by name through the single route CallFunction. It
 * finds the handler in the Functions table, runs it and, if the client asks, records the call as
 * an event of the player's. The handlers here keep their state on two shelves of the caller's:
 * waits and the reward mark among the player's notes, and the team tag, tier and paid marks on the
 * read-only shelf, which clients can read but not write directly.
 */
#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "server/calls/Accounts.h"
#include "server/calls/Data.h"
#include "server/calls/Economy.h"
#include "server/calls/Statistics.h"
#include "server/tournaments/Custom.h"
#include "server/tournaments/Official.h"

namespace kestrune::Server {
namespace {

constexpr int RecoverableAccountGold = 10;
constexpr Seconds NameChangeWait = 7 * Day;
constexpr Seconds TeamChangeWait = 7 * Day;
constexpr std::size_t TeamTagLength = 3;

Json RewardNewRecoverableAccount(Call& call, const Json&) {
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    // A guest gets false without being marked, so he can still earn the reward after making his
    // account recoverable. The mark lets it be paid once.
    if (!IsRecoverable(call) || call.storage.Get(notes, "rewarded")) return false;
    call.storage.SetNumber(notes, "rewarded", 1);
    ChangeBalance(call.storage, call.player, Gold, RecoverableAccountGold);
    return true;
}

// Only reports the wait; DidChangeName starts it. A player who has never changed his name has no
// stored time, so the wait is negative and he may.
Json CanChangeName(Call& call, const Json&) {
    const Seconds wait = call.storage.GetNumber(call.Own(Shelf::PlayerNotes), "nextNameChange") - call.now;
    return {{"canChange", wait <= 0}, {"time", std::max<Seconds>(wait, 0)}};
}

Json DidChangeName(Call& call, const Json&) {
    call.storage.SetNumber(call.Own(Shelf::PlayerNotes), "nextNameChange", call.now + NameChangeWait);
    return {};
}

Json RemoveAccount(Call& call, const Json&) {
    // Custom tournaments are left while the account still exists, since both the list of groups
    // and the withdrawal go by the player. Official ones are passed over.
    for (const Group& group : call.storage.GroupsOf(call.player))
        if (!IsOfficial(group)) Withdraw(call, group);
    call.storage.DeleteAccount(call.player);
    Log::Info("Player {} has removed the account", call.player);
    return {};
}

/// The game has already taken the price, which rises with each change inside the wait.
Json ChangeTeam(Call& call, const Json& argument) {
    const std::string tag = FirstCharacters(argument.get<std::string>(), TeamTagLength);
    const Shelf shelf = call.Own(Shelf::ReadOnly);
    // A first change, or a record that cannot be parsed, starts with both numbers at 0.
    const Json last = ParseJson(call.storage.Get(shelf, "TeamTag").value_or("")).value_or(nullptr);
    Seconds next = Read<Seconds>(last, "nextTimeChange").value_or(0);
    int changes = Read<int>(last, "changes").value_or(0);
    // An empty tag is stored but leaves the count and the wait alone, so dropping the tag does not
    // bring the price down.
    if (!tag.empty()) {
        // This must compare with the old end of the wait, before the next line moves it. A change
        // on day 0 gives 0 changes and a wait until day 7; one on day 3 gives 1 and keeps day 7;
        // one on day 8 gives 0 again and a wait until day 15.
        changes = call.now > next ? 0 : changes + 1;
        if (call.now > next) next = call.now + TeamChangeWait;
    }
    Json record = {{"nextTimeChange", next}, {"changes", changes}, {"tag", tag}};
    call.storage.Set(shelf, "TeamTag", ToText(record));
    return record;
}

// Off is 1 and not 0 because a stored number above 0 is what marks the tier as owned. Switching it
// off must not lose the purchase.
enum GodTier { Off = 1, On = 2 };

Json SetReadOnly(Call& call, std::string_view key, int value) {
    call.storage.SetNumber(call.Own(Shelf::ReadOnly), key, value);
    return true;
}

template <GodTier State>
Json SwitchGodTier(Call& call, const Json&) {
    // A player who does not own the tier gets false, and nothing is written.
    const bool owned = call.storage.GetNumber(call.Own(Shelf::ReadOnly), "GodTier") > 0;
    return owned ? SetReadOnly(call, "GodTier", State) : Json(false);
}

/// Stands for the function of each racer car, whose name goes on with the product id.
constexpr std::string_view RacerFunction = "realracer_";

// Names are matched whole and with their case, except those that begin with RacerFunction.
constexpr Route Functions[] = {
    {"getServerTimeStamp", [](Call& call, const Json&) -> Json { return call.now; }},
    {"isAccountRecoverable", [](Call& call, const Json&) -> Json { return IsRecoverable(call); }},
    {"rewardNewRecoverableAccount", RewardNewRecoverableAccount},
    {"CanChangeName", CanChangeName},
    {"DidChangeName", DidChangeName},
    {"convertedOldGarage", [](Call& call, const Json&) -> Json { return IsRestricted(call); }},
    {"removeAccount", RemoveAccount},
    {"changeTeam", ChangeTeam},
    {"purchaseGodTier", [](Call& call, const Json&) { return SetReadOnly(call, "GodTier", On); }},
    {"activateGoldTier", SwitchGodTier<On>},
    {"deactivateGoldTier", SwitchGodTier<Off>},
    {"AddGold", AddGold},
    {RacerFunction, [](Call&, const Json&) { return Json(); }},
    {"requestAd", RequestAd},
    {"adServed", AdServed},
    {"convertAdCredits", ConvertAdCredits},
    {"CheckCanRaceForSpot", CheckCanRaceForSpot},
    {"RacedForSpot", RacedForSpot},
    {"CheckCanQualify", CheckCanQualify},
    {"RanQualify", RanQualify},
    {"paidLeft", [](Call& call, const Json&) { return SetReadOnly(call, "LeftPaid", 1); }},
    {"paidRight", [](Call& call, const Json&) { return SetReadOnly(call, "RightPaid", 1); }},
    {"paidCustom", [](Call& call, const Json&) { return SetReadOnly(call, "CustomPaid", 1); }},
    {"createCustomTournament", CreateCustomTournament},
    {"joinCustomTournament", JoinCustomTournament},
    {"startCustomTournament", StartCustomTournament},
    {"leaveCustomTournament", LeaveCustomTournament},
};

Json CallFunction(Call& call, const Json& arguments) {
    const std::string name = Field<std::string>(arguments, "name");
    // A racer's name is cut down to the shared prefix, so whatever product id follows, the one
    // table entry answers it with null.
    const Route* function =
        std::ranges::find(Functions, name.starts_with(RacerFunction) ? RacerFunction : name, &Route::name);
    Require(function != std::end(Functions), ErrorCode::UnknownCall, "The server does not know this function.");

    const Json& argument = Member(arguments, "argument");
    Json result = function->handler(call, argument);
    // The account is looked up after the handler has run, because removeAccount may just have
    // deleted it, and then there is no player to record the event for.
    if (arguments.value("record", false) && call.storage.HasAccount(call.player)) {
        // The argument of AddGold carries the purchase password, so the event stores null in its
        // place. The test is on the handler, so it holds under any name the table gives it.
        const bool holdsPassword = function->handler == AddGold;
        RecordEvent(call, name, {{"argument", holdsPassword ? Json() : argument}, {"result", result}});
    }
    return result;
}

constexpr Route Routes[] = {{"CallFunction", CallFunction}};

}  // namespace

std::span<const Route> FunctionRoutes() { return Routes; }

}  // namespace kestrune::Server
