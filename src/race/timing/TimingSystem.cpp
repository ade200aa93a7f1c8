/*
 * Sets up, drives and resets a timed race. Waking picks the judge and starting wipes the last run;
 * after that, frames handle the displays, a requested reset and the judging, while physics steps
 * advance the race clock, run the trees and take the figures. Both halves meet in the static
 * lanes, money and judge. A reset keeps the judge and clears its fouls; ForgetRun discards it, so
 * a scene has to wake again before it can be timed.
 */
#include "race/timing/TimingSystem.h"

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "header/Header.h"
#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Model.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "race/scene/Dashboard.h"
#include "race/scene/DriverInput.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/SyncTree.h"
#include "race/timing/TrackFixtures.h"
#include "race/timing/TreeLamps.h"
#include "vehicle/Vehicle.h"

namespace kestrune {

PerLane<LaneTiming> TimingSystem::lanes;
RoundMoney TimingSystem::money;
RunPayout TimingSystem::paid;
// These names refer into lanes and money; resets assign to those objects in place, so the names go
// on reading the current values.
int& TimingSystem::lightIndexL = lanes[Lane::Left].phase;
int& TimingSystem::lightIndexR = lanes[Lane::Right].phase;
int& TimingSystem::RoundMoneyBurnout = money.burnout;
int& TimingSystem::RoundMoneyCourtesy = money.courtesy;
int& TimingSystem::RoundMoneyReaction = money.reaction;
int& TimingSystem::RoundMoneyShifting = money.shifting;
int& TimingSystem::RoundMoneyFullPass = money.fullPass;
int& TimingSystem::RoundMoneySafeStop = money.safeStop;
int& TimingSystem::RoundMoneyStreak = money.streak;
int& TimingSystem::RoundMoneyRoundWin = money.roundWin;

namespace {

constexpr int LargestTimedRoom = 12;
constexpr double ClockTolerance = 0.001;
constexpr float MarkJitter = 0.0083f;  ///< half a physics step
constexpr float StagingTimeLimit = 17;
constexpr int CourtesyMoney = 100;

void ClearRun() {
    for (Lane lane : BothLanes) {
        // Assigning through the base wipes the run's part alone; the zone flags and the sign of
        // LaneTiming survive. The jitters are wiped with it, so DrawJitters has to come later.
        static_cast<LaneRun&>(TimingSystem::Of(lane)) = {};
        FiguresOf(lane).ClearMeasured();
    }
    Memory::Winner = Lane::None;
    Memory::WinnerText.clear();
    Memory::AnalysisText = "N/A";
}

void ClearZones() {
    for (Lane lane : BothLanes) TimingSystem::Of(lane).treeOn = TimingSystem::Of(lane).backUp = false;
}

void DrawJitters() {
    for (float LaneRun::*jitter : {&LaneRun::quarterJitter, &LaneRun::eighthJitter, &LaneRun::sixtyFootJitter}) {
        for (Lane lane : BothLanes) TimingSystem::Of(lane).*jitter = Random::Float(-MarkJitter, MarkJitter);
    }
}

void ResetDials() {
    const std::string& mode = Memory::GameSubScreen;
    if (IsOneOf(mode, {"TandT", "License", "Bracket Qualifying"})) Memory::DialLeft = Memory::DialRight = 0;
    if (IsOneOf(mode, {"Index Qualifying", "Index Race"})) Memory::DialLeft = Memory::DialRight = 6.0f;
}

/// A round's opponent may come until only the time for a bye run is left.
float SecondsToWaitForOpponent() {
    // With the round ending at 1000, the server time at 880 and a gap of 30, this gives 90.
    const SeriesState& series = SeriesOfRound(Memory::GameSubScreen);
    return static_cast<float>(series.roundEndTime - series.serverTimeTracked) - Memory::tournamentJoinRaceTimerGap;
}

void CountDownStartLock() {
    // Remembers the start value last acted on: a different JoinRaceStartTimerNew restarts the
    // count, the same value set again does not. They are compared while the car is locked in a
    // tournament round.
    static float oldTimer = TimingSystem::JoinRaceStartTimerNew;
    if (!Memory::LockedCar || !Options::IsTournamentRound()) return;
    if (oldTimer != TimingSystem::JoinRaceStartTimerNew) {
        TimingSystem::JoinRaceStart = oldTimer = TimingSystem::JoinRaceStartTimerNew;
    }
    TimingSystem::JoinRaceStart -= Time::Delta();
    if (TimingSystem::JoinRaceStart < 0) Memory::LockedCar = false;
}

}  // namespace

bool InTimedRoom() { return Rooms().InRoom() && Rooms().CurrentRoom()->maxPlayers <= LargestTimedRoom; }

void TimingSystem::OnWake() {
    Memory::TimeCheck = 4;
    instance = this;
    race = DetermineRaceType();
    ClearZones();
    if (!Memory::Replay) Memory::ClearAllReplayData();
}

void TimingSystem::OnStart() {
    std::ranges::fill(Memory::ShiftRPMList, -1.f);
    raceDistance_ = Options::Distance();
    // A larger room gets dark trees and no reset, signs or recording.
    if (!InTimedRoom()) return TreeLamps::DarkenAll();

    ResetStats();
    Memory::DisplayReplayTimeTicket = false;
    Rooms().ResumeQueue();
    if (Scenes::Current() == SceneName::FirstStrip && !Memory::IsOldAndroid) Instantiate("TrackExtras/WaterBarrels");
    for (Lane lane : BothLanes) {
        fixtures->lanes[lane].preStage.Show(false);
        fixtures->lanes[lane].stage.Show(false);
        Of(lane).sign.emplace(lane, fixtures->lanes[lane].sign).InitSignDisplay();
    }
    Memory::isReplayRecording = !Options::IsMultiplayer();
    if (!Memory::isReplayRecording) Memory::iReplay = 0;
    Header::OnTheClock = Header::PreparingRound = false;
}

void TimingSystem::OnFrame() {
    DisplayDialIn();
    if (!InTimedRoom()) return;
    CountDownStartLock();
    DisplayWinRunningLights();
    // Done before the judging, so the judge does not decide on the figures of the run being wiped.
    if (ResetGameStats) ResetStats();
    FollowRace();
}

void TimingSystem::OnPhysicsStep() {
    const double roomTime = Rooms().Time();
    // Jumps ahead when the room's clock leads by more than a millisecond, else advances by one
    // step. With this clock at 10 and the room at 9.9 or 10.0005 it still moves on, so times taken
    // from it do not run backwards.
    SyncedTime = roomTime - SyncedTime > ClockTolerance ? roomTime : SyncedTime + Time::PhysicsStep;
    if (!InTimedRoom()) return;

    // The replayed cars work the trees themselves, and their run has been timed already.
    if (Memory::Replay) {
        for (Lane lane : BothLanes) ShowRecordedFigures(lane);
        return;
    }
    // The order matters: trees start and advance before reactions are measured against them, and a
    // reaction sets the raceTimer from which the elapsed times run.
    CountDownStagingTimeLimit();
    StartTree();
    for (Lane lane : BothLanes) ExecuteTreeLights(lane);
    for (Lane lane : BothLanes) CalculateReactionTimeFor(lane);
    CalculateElapsedTime();
}

void TimingSystem::ForgetRun() {
    ClearRun();
    ClearZones();
    money = {};
    paid = {};
    race.reset();
}

void TimingSystem::ResetStats() {
    if (const Handle<Vehicle> car = Memory::vehicle[0]) {
        car->SetDefaultLane();
        car->TireTemp = 0;
    }
    race->ResetFouls();
    ClearRun();
    DrawJitters();
    ResetDials();
    run_ = {};
    ResetGameStats = treeSynced = false;
    SyncTree::Reset();
    TreeDelay = 0;
    TreeCountStart = StagingTimeLimit;

    RaceDistance = Options::DistanceOfRun() == Distance::EighthMile ? Mark::EighthMile : Mark::QuarterMile;
    if (RaceDistance == Mark::QuarterMile && fixtures->flashlight) fixtures->flashlight->SetPosition({0, 0, 423});
    TreeLamps::DarkenAll();
    for (Lane lane : BothLanes) {
        const LaneFixtures& boards = fixtures->lanes[lane];
        for (const Handle<Text3D>& column : {boards.slipLeft, boards.slipCenter, boards.slipRight}) Write(column, "");
    }

    if (Options::IsTournamentRound()) JoinRaceStart = SecondsToWaitForOpponent();
    // A career tournament carries its money past round one; any other run starts with the courtesy
    // 100 and zero on the other lines.
    if (!Options::IsCareerMode() || Memory::RoundNumber == 1) money = {.courtesy = CourtesyMoney};
    paid = {};
    Dashboard::customTournamentPrize = 0;
    DriverInput::DestroyBio = false;
    Memory::TimeCheck = 4;
    Memory::CompetitorName.clear();
}

void TimingSystem::UpdateLatency(double latency) {
    // A least of 0 stands for no sample yet. After 0.08, 0.05 and 0.11 the least is 0.05, the most
    // 0.11, and the sum of 0.24 over 3 gives a mean of 0.08.
    if (minLatency_ == 0 || latency < minLatency_) minLatency_ = latency;
    maxLatency_ = std::max(maxLatency_, latency);
    sumLatency_ += latency;
    ++latencyCount_;
}

}  // namespace kestrune
