// The page of a custom tournament's member, from the wait for the start to the end.
#include <utility>

#include "core/LangResolver.h"
#include "core/Utils.h"
#include "header/Header.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/scene/Time.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RacePanel.h"
#include "race/timing/Options.h"
#include "tournaments/Profile.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/custom/Membership.h"
#include "tournaments/custom/TournamentField.h"
#include "tournaments/pages/ClassPages.h"
#include "tournaments/pages/Editors.h"
#include "tournaments/pages/RoundPage.h"

namespace kestrune {
namespace {

// Seats that have to be taken before the host is offered the start, by the kind of entry fee.
constexpr int FewestForCash = 2, FewestForGold = 8;
constexpr float NoticeY = 0.46f, LowButtonY = 0.645f, HighButtonY = 0.415f;
constexpr float DotsPeriod = 3;  ///< seconds

/// Every tap sends a request. The badge goes at once, before the backend answers.
void LeaveTournament(Gui& gui, bool placeHigh = false) {
    const float y = placeHigh ? HighButtonY : LowButtonY;
    if (!gui.Button(AtPanel(0.042f, y, 0.14f, 0.065f), "LeaveButton") || !Memory::customTournament) return;
    LeaveCustomTournament(*Memory::customTournament);
    Memory::ActivateCustomTournamentStatusHeader = false;
}

/// At most one request is in flight. After a refusal the next GUI event may ask again.
void ForceStartTournament() {
    if (Profile::isTournamentStarting || !Memory::customTournament) return;
    Profile::isTournamentStarting = Backend::CallFunction(
        "startCustomTournament", *Memory::customTournament, [](const Json&) { LeaveWaitingRoom(); },
        [](const Backend::Error&) { Profile::isTournamentStarting = false; }, Backend::RecordCall::AsEvent);
}

/// The host's start button.
void BeginTournament(Gui& gui) {
    if (Profile::isTournamentStarting) return;
    if (gui.Button(AtPanel(0.042f, LowButtonY, 0.14f, 0.065f), "StartButton1")) ForceStartTournament();
}

void DrawWaitingField(Gui& gui, bool isHost) {
    // `DrawRoundPanel` clears this flag, and finding it set tells it that the wait has just ended.
    Profile::isWaitingForTournamentStart = true;
    DrawRoundNumber(gui, 0);
    const RoundPlacements& ladder = Memory::customRoundPlacements;
    const int seated = ladder.empty() ? 0 : static_cast<int>(ladder[0].size());
    // A full ladder starts without the host: the client of any member sends the request, and draws
    // no notice or button in this event.
    if (ladder.size() == 1 && seated == LadderSeats) return ForceStartTournament();

    const bool gold = RaceCustomWarzone::hostRaceParameters.restrictions.IsGoldWager();
    // With 5 seated and a gold fee, 8 - 5 = 3 are missing and the notice asks for 3 players. With
    // 1 seated and a cash fee, 1 is missing and the singular is used. At zero or below the field
    // is large enough.
    if (const int missing = (gold ? FewestForGold : FewestForCash) - seated; missing > 0) {
        DrawNotice(
            gui, NoticeY,
            {fmt::format("{} {}", Tr("Waiting for"), missing), missing == 1 ? "player to join" : "players to join"});
        LeaveTournament(gui);
    } else if (!isHost) {
        DrawNotice(gui, NoticeY, {"Waiting for", "host to start"});
        LeaveTournament(gui);
    } else if (Profile::isTournamentStarting) {
        DrawNotice(gui, NoticeY, {"Tournament", "is starting"});
    } else {
        // The start button takes the low place, so the leave button moves up here to keep clear of
        // it.
        LeaveTournament(gui, true);
        DrawNotice(gui, 0.48f, {"Tournament can", "be started"});
        BeginTournament(gui);
    }
}

void DrawEditors(Gui& gui) {
    // An instant green tree leaves no delay to set, so only the dial-in can remain, and without a
    // dial-in nothing is drawn. The other trees have the delay box, joined by the dial-in if the
    // mode has one.
    if (!Options::IsInstantGreenTree()) return Options::HasDialin() ? DrawDelayAndDialInBoxes(gui) : DrawDelayBox(gui);
    if (Options::HasDialin()) DrawDialInCustom(gui, LonePlateY);
}

/// The player still has to race the round, against an opponent who holds his slot.
bool CanStartNextCustomRace(const SeriesState& series) {
    return series.statistic && !series.statistic->Eliminated() && CanStartNextRaceHelper(series);
}

/// The round is raced on the track that the host chose, which the settings already hold.
void BeginCustomRace(const std::string& roomName, int round) {
    Profile::isTournamentStarting = false;
    // The host has created the waiting room, which says nothing about this one.
    Memory::createdTournamentRace = false;
    // The tournament's own settings are changed in place. Only the fields that make them a room
    // for two are set, so the host's tree, distance and restrictions carry over into each round.
    RaceRoomParameters& race = RaceCustomWarzone::hostRaceParameters;
    race.RoomName = roomName;
    race.MaxPlayers = 2;
    // The lane is drawn anew each time a round is entered, so it says nothing about the seat in
    // the ladder.
    race.lobbyOptions.SetLane(RandomBool::Generate() ? Lane::Left : Lane::Right);
    race.lobbyOptions.SetRoomType(RoomType::CustomWarzone);
    race.lobbyOptions.SetRaceStarted(false);
    StartRace::NewTournamentRace(race, SetLoadingText(round));
}

void DrawRoundPanel(Gui& gui, const SeriesState& series, const RoundRoom& room, int roundChangeTime) {
    // The exchange makes the server's time be asked for once, in the first event after the wait,
    // and not in each event of the round.
    if (std::exchange(Profile::isWaitingForTournamentStart, false)) Header::GetServerTimeStamp();
    LeaveWaitingRoom();
    DrawRoundNumber(gui, series.roundNumber);
    DrawEditors(gui);
    // A player with nothing to race gets the countdown alone. The vehicle is judged after this, so
    // the warning goes only to one who could otherwise enter.
    if (!CanStartNextCustomRace(series)) return DrawRoundChangeLine(gui, roundChangeTime);
    if (!RoomList::CustomWarzoneRoomRequirements(RaceCustomWarzone::hostRaceParameters))
        return WarnWrongVehicleType(gui);
    if (DrawEnterButton(gui, series, room, "StartButton", "")) BeginCustomRace(room.name, series.roundNumber);
}

}  // namespace

void Profile::StepCustomLobby() {
    if (Memory::customTournamentData) {
        const TournamentField field(*Memory::customTournamentData);
        if (!field.players.empty()) {
            // The first name in the group's player list is the host's. While the list is empty the
            // earlier answer stands.
            isTournamentHost = field.players.front() == Memory::UserName;
            StepRoundChangeTime(Memory::customSeries);
        }
    }
    float& timer = Header::instance->loadingTimer;
    timer += Time::Delta();
    // The overshoot is dropped: with frames of 0.02 s, 2.99 becomes 3.01 and then 0.
    if (timer > DotsPeriod) timer = 0;
}

void Profile::DrawCustomLobby(Gui& gui) {
    gui.Label(PanelArea(), "Border");
    if (gui.Button(AtPanel(0.047f, 0.08f, 0.13f, 0.08f), "PartsButton", Tr("Tournament Info")))
        Header::instance->displayInfoPopUpDialog = true;

    const SeriesState& series = Memory::customSeries;
    const int round = series.roundNumber;
    // A room name alone is not enough, since the round must also be one that is raced. Otherwise
    // the page falls through to the wait or to one of the messages below.
    if (const auto room = CreateTournamentRaceRoomName(gui, series); room && IsRacedRound(round))
        return DrawRoundPanel(gui, series, *room, roundChangeTime);
    if (round == 0 && series.statistic) return DrawWaitingField(gui, isTournamentHost);

    // The end is tested before the elimination, so a beaten player too sees the completed message
    // once the champion round is reached.
    if (round == ChampionRound) {
        DisplayTournamentCompletedMessage(gui, round);
    } else if (series.statistic && series.statistic->Eliminated()) {
        DisplayEliminatedMessage(gui, round);
    } else {
        DisplayLadderLoadingMessage(gui, round);
    }
    LeaveTournament(gui);
}

}  // namespace kestrune
