/*
 * Recovers the player's custom tournament from the names of their backend groups, and takes them
 * out of it again. OpenCustomTournaments clears the old state and lists the memberships; the first
 * group whose name TournamentNameIn accepts is stored by RememberTournament. LeaveCustomTournament
 * claims the prize, asks the backend, and forgets the tournament only in the callback. Both paths
 * end after a delay, so the shown screen is checked before another is opened.
 */
#include "tournaments/custom/Membership.h"

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/input/SwipePager.h"
#include "platform/rooms/RoomClient.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RaceModes.h"
#include "race/scene/Dashboard.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/ladder/Boards.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

constexpr size_t CodeLength = 4;

/// The screen that was shown when it was made.
struct ShownScreen {
    // Copies taken when the object is made, to be compared later with globals that may have
    // changed.
    Handle<Object> menus = MenuDriver::subMenus;
    std::string screen = Memory::GameScreen, subScreen = Memory::GameSubScreen;

    bool IsStillShown() const { return menus && screen == Memory::GameScreen && subScreen == Memory::GameSubScreen; }
};

/// After a restart only the group's name tells which tournament the player is in.
void RememberTournament(const Backend::Membership& group) {
    Memory::customTournament = group.group;
    RaceCustomWarzone::currentCustomTournamentName = TournamentNameIn(group.name).value_or("");
    RaceCustomWarzone::currentCustomTournamentID = ParseInt(group.name.substr(0, CodeLength)).value_or(0);
}

}  // namespace

std::string FullTournamentName(int code, std::string_view name) { return fmt::format("{}C{}", code, name); }

// The length is tested before the fifth character is read. "1234CBob" gives "Bob", while "1234C"
// gives an empty name, which is not the same as none.
std::optional<std::string> TournamentNameIn(std::string_view fullName) {
    // The code is read as any whole number is, so a sign or blanks may stand among its four characters.
    if (fullName.size() <= CodeLength || fullName[CodeLength] != 'C' || !ParseInt(fullName.substr(0, CodeLength)))
        return std::nullopt;
    return std::string(fullName.substr(CodeLength + 1));
}

// The key is itself JSON text inside the answer. A missing field reads as empty and is refused
// like a wrong type.
std::optional<Backend::EntityKey> GroupKeyOf(const Json& answer) {
    const Json key = ParseJson(Backend::TextOf(answer)).value_or(Json());
    const Backend::EntityKey group{Read<std::string>(key, "Id").value_or(""),
                                   Read<std::string>(key, "Type").value_or("")};
    if (group.id.empty() || group.type != "group") return std::nullopt;
    return group;
}

void OpenCustomTournaments(std::function<void()> beforeOpening) {
    if (MainMenu::isLoadingCustomWarzone) return;
    Memory::ClearTournamentState();
    // The screen is noted now, when the player asks, not when the answer comes.
    const auto answered = [beforeOpening, asker = ShownScreen()](const std::vector<Backend::Membership>& groups) {
        MainMenu::isLoadingCustomWarzone = false;
        const auto own =
            std::ranges::find_if(groups, [](const auto& group) { return TournamentNameIn(group.name).has_value(); });
        // Stored even if the player has moved on; only the change of screen below depends on where
        // they are.
        if (own != groups.end()) RememberTournament(*own);
        if (!asker.IsStillShown()) return;
        if (beforeOpening) beforeOpening();
        MenuDriver::ActivateRacing(own != groups.end() ? "Custom Race" : "CustomWarzone");
    };
    const auto failed = [](const Backend::Error& error) {
        MainMenu::isLoadingCustomWarzone = false;
        OnBackendError(error);
    };
    // Without a Title_UID nothing is asked and the flag stays false, so a later call can try
    // again.
    MainMenu::isLoadingCustomWarzone =
        Memory::Title_UID && Backend::ListMemberships(*Memory::Title_UID, answered, failed);
}

void RaceMenu::LoadCustomWarzone() {
    OpenCustomTournaments([] { SwipePager::CurrentPage = CustomTournamentPage; });
}

// The room is dereferenced only after the first test has passed.
void LeaveWaitingRoom() {
    if (RaceCustomWarzone::IsWaitingForTournamentStart() && TournamentNameIn(Rooms().CurrentRoom()->name))
        Rooms().LeaveRoom();
}

void LeaveCustomTournament(const Backend::EntityKey& tournament, Backend::OnError failed) {
    // No later read could claim a prize that is still owed. The claim is answered before the leave is.
    Memory::customSeries.prizeWasDue = true;
    ClaimPrize(TournamentSeries::custom, Dashboard::CustomRacePayout);
    // Runs only on agreement. After a failure the local state is kept, so the player can try to
    // leave again.
    const auto agreed = [](const Json&) {
        LeaveWaitingRoom();
        RaceCustomWarzone::ResetCustomRace();
        CloseCustomLobby();
    };
    Backend::CallFunction("leaveCustomTournament", tournament, agreed, std::move(failed), Backend::RecordCall::AsEvent);
}

// The backend's answer may find the player elsewhere, and then the screen is left alone.
void CloseCustomLobby() {
    if (MenuDriver::subMenus && Memory::GameScreen == "Profile" && Memory::GameSubScreen == "Custom Race")
        MenuDriver::ActivateRacing("CustomWarzone");
}

}  // namespace kestrune
