// Creating a custom tournament, and forgetting it.
#include "accounts/BadWord.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Log.h"
#include "race/modes/RaceMenu.h"
#include "tournaments/Profile.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/custom/Membership.h"
#include "tournaments/ladder/Ladder.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

// Codes with exactly four digits. FullTournamentName writes the code unpadded and TournamentNameIn
// expects "C" right after four characters, so 999 or 10000 would give a name that cannot be read
// back.
constexpr int FirstCode = 1000, LastCode = 9999;
// Seconds for which a tournament lasts
constexpr std::int64_t StartedLifetime = 24 * 60, WaitingLifetime = 24 * 60 * 60;

bool isCreating = false;  ///< a request is in flight

// Serves both a backend error and an answer that names no valid tournament. Clearing the flag is
// what allows another try.
void OnCreationFailed(const std::string& report) {
    isCreating = false;
    Log::Warning("Got an error : {}", report);
}

/// `settings` and `name` are those that were sent: the form may have been edited since.
void StartTournamentCallback(const Json& result, RaceRoomParameters settings, const std::string& name) {
    // The answer is JSON carried as text, and its "id" is such a text again, which GroupKeyOf
    // parses.
    const Json answer = ParseJson(Backend::TextOf(result)).value_or(Json());
    const auto group = GroupKeyOf(Member(answer, "id"));
    int code = 0;
    // Everything is checked before anything is stored, so a refused answer leaves the state of an
    // earlier tournament as it was.
    if (!TakeNumber(answer, "code", code) || code < FirstCode || code > LastCode || !group)
        return OnCreationFailed("The answer names no tournament.");
    isCreating = false;

    StartRace::MirrorEntryFee(settings);
    settings.restrictions.SetCustomWarzoneNameCode(code);
    // Code 1234 and the name "Bob" give "1234CBob".
    settings.RoomName = FullTournamentName(code, name);
    settings.MaxPlayers = LadderSeats;
    RaceCustomWarzone::hostRaceParameters = settings;
    RaceCustomWarzone::currentCustomTournamentName = name;
    RaceCustomWarzone::currentCustomTournamentID = code;

    Memory::customTournament = group;
    // The host gets the best seed, 16, and with it slot 16 + 1 - 16 = 1 of the first round.
    Memory::customTournamentStatistic.emplace().SetSeed(LadderSeats);
    Memory::createdCustomTournamentRace = true;
    StartRace::CreateCustomTournament(settings);
    // The answer comes later than the tap, so a player who has left the hosting screen by then is
    // not pulled to the tournament's page.
    if (Memory::GameScreen == "RaceCustomWarzone") MenuDriver::ActivateRacing("Custom Race");
}

}  // namespace

// The blank settings must be assigned first, since they would wipe out whatever was set before
// them. Withdrawing the gold confirmation makes the next gold entry fee ask again.
void RaceCustomWarzone::InitRaceParameters() {
    hostRaceParameters = {};
    StartRace::SignAsHost(hostRaceParameters);
    LobbyViewableParameters& options = hostRaceParameters.lobbyOptions;
    options.SetRoomType(RoomType::CustomWarzone);
    options.SetTrack(Location::dragstrip);
    options.SetTree(TreeType::Pro);
    options.SetRaceDistance(Distance::QuarterMile);
    hostRaceParameters.restrictions.SetPrepped(true);
    confirmedGoldEntry = isDisplayingConfirmGoldEntryPopUp = false;
    hostingCustomTournamentName = Memory::UserName;
}

void RaceCustomWarzone::ResetCustomRace() {
    InitRaceParameters();
    entryFee = {};
    indexDial = DefaultIndex;
    RoomList::pin = {};

    SeriesState& series = Memory::customSeries;
    series.statistic.reset();
    series.roundPosition.clear();
    series.roundPlacements.clear();
    series.roundEndTime = series.roundNumber = series.roundNumberOld = 0;
    series.paid = false;
    // Without its data, CalculatePrizePool leaves the list of payouts empty.
    Memory::customTournament.reset();
    Memory::customTournamentData.reset();
    Memory::createdTournamentRace = Memory::createdCustomTournamentRace = Profile::isTournamentStarting = false;
}

// The four digits are compared as one number, not digit by digit, and a dial beyond a limit is
// replaced as a whole. A dial exactly on a limit stays.
void RaceCustomWarzone::RestrictIndexDial() {
    if (HundredthsOf(indexDial) < LobbyViewableRestrictions::LowestIndex) indexDial = {0, 3, 4, 9};
    if (HundredthsOf(indexDial) > LobbyViewableRestrictions::HighestIndex) indexDial = {1, 9, 9, 9};
}

bool RaceCustomWarzone::CanRunCustomTournaments() { return Memory::CheckServerSideFlag("Custom Tournaments", 1); }

bool RaceCustomWarzone::CanRunGoldTournaments() { return Memory::CheckServerSideFlag("Gold Tournaments", 1); }

bool RaceCustomWarzone::HasAdminPrivilegeForCustomTournaments() {
    return Memory::CheckServerSideFlag("Admin Tournament ID", Memory::AdminTournamentID);
}

// The admin flag alone is enough. Everyone else needs the custom flag, and for a gold wager the
// gold flag as well.
bool RaceCustomWarzone::CanRunThisTournament() {
    return HasAdminPrivilegeForCustomTournaments() ||
           (CanRunCustomTournaments() && (!hostRaceParameters.restrictions.IsGoldWager() || CanRunGoldTournaments()));
}

void RaceCustomWarzone::CreateTournament(const RaceRoomParameters& roomParams) {
    if (isCreating) return;
    if (BadWord::HasBadWord(hostingCustomTournamentName))
        return RaceMenu::FlashWarningText(Tr("Invalid Tournament Name"));
    const bool gold = roomParams.restrictions.IsGoldWager();
    // The first call with a gold fee only opens the pop-up; a later call gets past this point once
    // confirmedGoldEntry is set. A gold tournament with no fee is not asked about.
    if (gold && roomParams.Wager > 0 && !confirmedGoldEntry) {
        isDisplayingConfirmGoldEntryPopUp = true;
        return;
    }
    Profile::isTournamentStarting = false;

    const std::string name = hostingCustomTournamentName.empty() ? Memory::UserName : hostingCustomTournamentName;
    const Json request{{"id", Memory::ConvertBytesToBase64(Memory::GetHashedDeviceId())},
                       {"W", roomParams.Wager},
                       {"isGoldWager", gold},
                       {"lob", roomParams.lobbyOptions.options},
                       {"R", roomParams.restrictions.options},
                       {"name", name}};
    // The call's own result becomes the flag, so a request that was not started does not block the
    // next one. Settings and name are captured by copy because the callback may outlive the
    // arguments.
    isCreating = Backend::CallFunction(
        "createCustomTournament", request,
        [=](const Json& result) { StartTournamentCallback(result, roomParams, name); },
        [](const Backend::Error& error) { OnCreationFailed(error.Report()); }, Backend::RecordCall::AsEvent);
}

// While the server's time is unknown, no tournament counts as over. At server time 100000 a
// tournament in round 1 or later is over if it started before 98560, and one still waiting if
// before 13600.
bool RaceCustomWarzone::IsCustomTournamentOver(std::int64_t startTime, int round) {
    if (Memory::ServerTime == Memory::UnknownServerTime) return false;
    return startTime < Memory::ServerTime - (round >= 1 ? StartedLifetime : WaitingLifetime);
}

}  // namespace kestrune
