/*
 * Draws the page of one ladder round and, when the player may race, starts the race against that
 * round's opponent. Profile::DrawRoundPage derives the room from the series state, falls back to a
 * message when there is no race to wait for, and then goes through the car, the opponent and the
 * inspection before it offers the button. The functions read the series and Memory::GameSubScreen,
 * and leave their results in Header, Memory and TimingSystem. The room has to be worked out before
 * the button, since the head start depends on it.
 */
#include "tournaments/pages/RoundPage.h"

#include "core/LangResolver.h"
#include "core/Utils.h"
#include "header/Header.h"
#include "online/rooms/StartRace.h"
#include "race/modes/RacePanel.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "tournaments/Profile.h"
#include "tournaments/ladder/Ladder.h"
#include "tournaments/pages/ClassPages.h"
#include "tournaments/state/OfficialSeries.h"
#include "tournaments/state/Schedule.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

// Indexed by round - 1, so a round has to pass IsRacedRound before it is looked up here; round 4
// takes the last title.
constexpr const char* PairingTitles[] = {"... First Round ...", "... Second Round ...", "... Semi Finals ...",
                                         "!!! Final Round !!!"};

/// The seconds left in the round from which the lower slot may enter.
float LowerSlotThreshold(int round) {
    // The first round lasts 300 seconds, so its lower slot may enter once 285 or fewer are left,
    // 15 seconds after the start.
    constexpr double HeadStart = 15;
    return static_cast<float>(Memory::GetRoundCooldownTime(round) - HeadStart);
}

/// The seconds left in the round, as the page and the room's start take them.
float RoundTimer(const SeriesState& series) { return static_cast<float>(SecondsLeftInRound(series)); }

bool IsEliminated(const SeriesState& series) { return series.statistic && series.statistic->Eliminated(); }

// The ladder must have placed the player in the current round and not just in an earlier one: in
// round 3 roundPosition has to hold three slots. The caller checks for a raced round first, so the
// size comparison also keeps back() off an empty list.
bool IsNextOpponentAvailable(const SeriesState& series) {
    return std::ssize(series.roundPosition) == series.roundNumber &&
           OpponentOf(series.roundPlacements, series.roundNumber, series.roundPosition.back());
}

/// For the official class whose page is open.
bool CanStartNextRace(const SeriesState& series) {
    const TournamentClass* entry = TournamentClassOf(Memory::GameSubScreen);
    // A custom tournament has no entry and fails here, which also keeps it from getting a pairing
    // title. The schedule must name this very class as racing, since the series may be running
    // another of its classes.
    return entry && RacingClass(Memory::RaceStatus, entry->series) == entry && !IsEliminated(series) &&
           CanStartNextRaceHelper(series);
}

/// Asks for a car of the open page's class if the player has none.
bool CheckTechCard(Gui& gui) {
    const TournamentClass* entry = TournamentClassOf(Memory::GameSubScreen);
    // True also on a sub-screen that belongs to no class. On false the notice is already drawn, so
    // the caller just stops.
    if (!entry || HasCarFor(*entry)) return true;
    const auto [first, second] = BuildACarLines(*entry, "Racing");
    DrawNotice(gui, 0.6f, {first, second});
    return false;
}

/// Whoever comes first makes the room and draws a lane; the other joins it and takes the lane that is left.
void BeginRace(const RoundRoom& room, int round) {
    RaceRoomParameters parameters{.RoomName = room.name};
    parameters.lobbyOptions.SetLane(RandomBool::Generate() ? Lane::Left : Lane::Right);
    parameters.lobbyOptions.SetRoomType(RoomType::Warzone);
    parameters.lobbyOptions.SetTrack(static_cast<Location>(Memory::TrackIndex));
    StartRace::NewTournamentRace(parameters, SetLoadingText(round));
}

void DrawStateMessage(Gui& gui, const TournamentClass& entry, int roundChangeTime) {
    const SeriesState& series = Memory::Series(entry.series);
    const int round = series.roundNumber;
    // The finished tournament is tested before the elimination, so that players who are out also
    // learn that it is over. Round 0 is what a reset series holds until its next status.
    if (round == ChampionRound) return DisplayTournamentCompletedMessage(gui, round);
    if (round == 0) return DisplayLadderLoadingMessage(gui, round);
    if (IsEliminated(series)) return DisplayEliminatedMessage(gui, round);
    DisplayRoundChangeMessage(gui, round, IsCompetitor(entry.series), roundChangeTime);
}

}  // namespace

void Profile::DrawRoundPage(Gui& gui, const TournamentClass& entry) const {
    gui.Label(PanelArea(), "Border");
    DrawPanelNote(gui, 0.09f, "Tournament", "TitleText");
    const SeriesState& series = Memory::Series(entry.series);
    const std::optional<RoundRoom> room = CreateTournamentRaceRoomName(gui, series);
    // No room means that the player is out or not placed. Having one is not enough, because a
    // round that is not raced yields a room with an empty name.
    if (!room || !IsRacedRound(series.roundNumber)) return DrawStateMessage(gui, entry, roundChangeTime);

    DrawRoundNumber(gui, series.roundNumber);
    DrawClassEditors(gui, entry);
    if (!CheckTechCard(gui)) return;
    if (!CanStartNextRace(series)) return DrawRoundChangeLine(gui, roundChangeTime);

    // Comes before the button because a press calls BeginRace in the same pass, which takes the
    // track from Memory.
    PrepareRoundRace(static_cast<int>(Location::dragstrip));
    // Tested this late so that a failure is shown to a player who could otherwise race now.
    if (!PassesInspection(entry)) return DrawNotice(gui, 0.6f, {"Vehicle Inspection", "Failed"});
    if (DrawEnterButton(gui, series, *room)) BeginRace(*room, series.roundNumber);
}

std::optional<RoundRoom> CreateTournamentRaceRoomName(Gui& gui, const SeriesState& series) {
    // Both flags are cleared up front, so that the early returns below leave the player off the
    // clock.
    Header::OnTheClock = Header::PreparingRound = false;
    if (!series.statistic || series.roundPosition.empty() || IsEliminated(series)) return std::nullopt;
    const int round = series.roundNumber;
    RoundRoom room;
    if (!IsRacedRound(round)) return room;

    if (CanStartNextRace(series)) DrawPanelNote(gui, 0.555f, PairingTitles[round - 1]);
    // With the race already won, or no slot for this round yet, the room is named by the
    // sub-screen part alone and isHigherPosition stays false.
    if (!series.statistic->HasWon(round) && std::ssize(series.roundPosition) >= round) {
        const int slot = series.roundPosition[round - 1];
        // Both players of a pair must arrive at the same name. WinnersSlot maps their two slots to
        // one number, which is also the smaller slot: if that is 3 in round 2, both get
        // "Round2P3", and the player in slot 3 is the higher one.
        const int pair = WinnersSlot(round, slot);
        room = {fmt::format("Round{}P{}", round, pair), slot == pair};
        Header::OnTheClock = true;
        Header::PreparingRound = !MayEnterRound(series, room);
    }
    room.name += Memory::GameSubScreen;
    // Custom tournaments share this one sub-screen, so the id keeps their rooms apart.
    if (Memory::GameSubScreen == "Custom Race" && Memory::customTournament) room.name += Memory::customTournament->id;
    return room;
}

bool CanStartNextRaceHelper(const SeriesState& series) {
    // The order matters: the round is known to be raced before the statistic and the slots are
    // looked up by it.
    return IsRacedRound(series.roundNumber) && series.statistic && !series.statistic->HasWon(series.roundNumber) &&
           IsNextOpponentAvailable(series);
}

void PrepareRoundRace(int trackIndex) {
    StartRace::SetTrack(static_cast<Location>(trackIndex));
    StartRace::SetReplay(false);
    Memory::LockedCar = true;
}

bool MayEnterRound(const SeriesState& series, const RoundRoom& room) {
    return room.isHigherPosition || RoundTimer(series) <= LowerSlotThreshold(series.roundNumber);
}

bool DrawEnterButton(Gui& gui, const SeriesState& series, const RoundRoom& room, std::string_view style,
                     std::string_view text) {
    // The head start is tested first, so a lower slot that still has to wait sees no button at
    // all.
    if (!MayEnterRound(series, room) || !gui.Button(AtPanel(0.042f, 0.645f, 0.14f, 0.075f), style, Tr(text)))
        return false;
    Memory::RoundEntered = series.roundNumber;
    // The countdown ends ahead of the round by the gap: with 200 seconds left and a gap of, say,
    // 20 it is set to 180.
    TimingSystem::JoinRaceStartTimerNew = RoundTimer(series) - Memory::tournamentJoinRaceTimerGap;
    return true;
}

std::string SetLoadingText(int round) {
    const TournamentClass* entry = TournamentClassOf(Memory::GameSubScreen);
    if (!IsRacedRound(round) || !Options::IsTournamentRound() || (!entry && Memory::GameSubScreen != "Custom Race"))
        return {};
    const std::string_view name = entry ? entry->shown.fullName : "Custom Tournament";
    // On the custom screen round 2 gives "Custom Tournament Round 2" and the semi final "Custom
    // Tournament Semis!". A raced round past the semi final is taken as the final.
    if (round < SemiFinalRound) return fmt::format("{} Round {}", name, round);
    if (entry && entry->shown.spellsRoundsOut)
        return fmt::format("{} {}", name, round == SemiFinalRound ? "Semi Finals!" : "Final Round!");
    return fmt::format("{} {}", name, round == SemiFinalRound ? "Semis!" : "Finals!");
}

void DrawRoundNumber(Gui& gui, int round, float y) {
    gui.Label(AtPanel(0.032f, y, 0.16f, 0.25f), "Round");
    gui.Label(AtPanel(0.032f, y + 0.015f, 0.16f, 0.25f), "RoundNumberBig", std::to_string(round));
}

void DrawRoundChangeLine(Gui& gui, int roundChangeTime, float y) {
    // The number is appended after the translation, so that the text looked up stays the same from
    // second to second.
    gui.Label(AtPanel(0.012f, y, 0.2f, 0.12f), "BodyTextCenter",
              roundChangeTime < 1 ? Tr("Round Change In Progress")
                                  : Tr("Round Change In : ") + std::to_string(roundChangeTime));
}

void WarnWrongVehicleType(Gui& gui) {
    DrawPanelNote(gui, 0.555f, "Current vehicle does not meet", "BodyTextCenterRed");
    DrawPanelNote(gui, 0.595f, "class requirements.", "BodyTextCenterRed");
}

void DisplayEliminatedMessage(Gui& gui, int round) {
    DrawRoundNumber(gui, round);
    DrawNotice(gui, 0.41f, {"You have been", "eliminated!"});
}

void DisplayLadderLoadingMessage(Gui& gui, int round) {
    DrawRoundNumber(gui, round);
    DrawNotice(gui, 0.46f, {"The ladder will be", "loaded momentarily"});
}

void DisplayTournamentCompletedMessage(Gui& gui, int round) {
    DrawRoundNumber(gui, round, 0.21f);
    DrawNotice(gui, 0.5f, {"Race Has", "Completed"});
}

/// The countdown is for a competitor who has that long to find a car of the class.
void DisplayRoundChangeMessage(Gui& gui, int round, bool isCompetitor, int roundChangeTime) {
    DrawRoundNumber(gui, round);
    // CheckTechCard draws its notice as a side effect, so the competitor test comes first to spare
    // spectators that notice. With a fitting car there is nothing to hurry for, and the countdown
    // is left out.
    if (!isCompetitor || CheckTechCard(gui)) return;
    const std::string caption = Tr(roundChangeTime < 1 ? "Round Change In Progress" : "Round Change In ");
    gui.Label(AtPanel(0.012f, 0.46f, 0.2f, 0.12f), "BodyTextCenter", fmt::format("{} : {}", caption, roundChangeTime));
}

}  // namespace kestrune
