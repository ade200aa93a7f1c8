// When the trees start, and how they count down.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Memory.h"
#include "online/lobbies/Grudge.h"
#include "platform/scene/Time.h"
#include "race/timing/ModeRules.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/SyncTree.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"
#include "race/timing/TreeLamps.h"

namespace kestrune {
namespace {

using namespace TreePhase;

constexpr double SettleSeconds = 1;      ///< how long a car is staged before its tree may start
constexpr double StagedForGood = 10000;  ///< a staging count that never holds the other lane up
constexpr float BlinkFrom = 15;

struct LightStep {
    int next;
    double seconds;  ///< after the start of the tree
};

std::optional<LightStep> StepAfter(int phase) {
    switch (phase) {
        case SportsmanStarted: return LightStep{ThirdAmber, 1.5};
        case ThirdAmber: return LightStep{SecondAmber, 2.0};
        case SecondAmber: return LightStep{FirstAmber, 2.5};
        case FirstAmber: return LightStep{Green, SportsmanGreenTime};
        case ProStarted: return LightStep{ProAmbers, 1.0};
        case ProAmbers: return LightStep{Green, Memory::ProGreenTime};
        default: return std::nullopt;
    }
}

bool Watching() { return Memory::GameScreen == "RaceSpectator"; }

int FirstPhase() {
    const bool pro = Watching() ? Memory::TreeIndex != TreeType::Sportsman : Options::IsProTree();
    return pro ? ProStarted : SportsmanStarted;
}

struct TwoLaneStart {
    int phase;
    bool handicap;
};

std::optional<TwoLaneStart> TwoLaneStartOfMode() {
    if (!Watching() && (Options::OnlyOneRacer() || RulesOf().key.empty())) return std::nullopt;
    const std::string& mode = Memory::GameSubScreen;
    const int phase = FirstPhase();
    if (phase == SportsmanStarted)
        return TwoLaneStart{phase, Options::HasDialin() || Watching() || mode == "Custom Race"};
    // A street light cannot show a pro tree.
    if (mode == "Battle" && Grudge::Track.Text(Memory::BattleSetup) == "3")
        return TwoLaneStart{SportsmanStarted, false};
    return TwoLaneStart{phase, Options::HasDialin()};
}

bool StartTimeReached(double clock) {
    SyncTree::StartTree(clock);
    return SyncTree::startTime > 0 && clock >= SyncTree::startTime;
}

/// The staging limit starts the lone lane of a drag radial race on a pro tree, though the race's own start is a
/// sportsman one.
int StagingLimitPhase() { return Memory::GameSubScreen == "ProHeadsUp" ? ProStarted : FirstPhase(); }

void StartAlone(Lane lane, double clock, int phase) {
    TimingSystem::Of(lane).phase = phase;
    TimingSystem::Of(lane).stageCount = clock;
    TreeLamps::ShowPhase(Opposite(lane), Red);
}

/// Both clients count their trees from the shared start time: a client that was held up over that moment starts them
/// no later than a step after it, as the other did, or it would run its trees late and time a race that the other
/// never saw.
void StartBoth(TwoLaneStart start, double clock) {
    const double startTime = std::min(clock, SyncTree::startTime + Time::PhysicsStep);
    const float slowerDial = std::max(Memory::DialLeft, Memory::DialRight);
    for (Lane lane : BothLanes) {
        LaneTiming& timing = TimingSystem::Of(lane);
        if (timing.phase == Idle) timing.phase = start.phase;
        timing.stageCount = startTime + (start.handicap ? slowerDial - FiguresOf(lane).dialIn : 0);
    }
}

bool WaitsStaged(const LaneTiming& timing) {
    return timing.phase == Idle && timing.staged && timing.stageCountStart > SettleSeconds + TimingSystem::TreeDelay;
}

/// A lane whose car has left its beam after the start time was fixed.
bool LeftAfterStartWasFixed(const LaneTiming& timing) {
    return timing.phase == Red || (timing.phase == Idle && !timing.staged && timing.stageCountStart >= StagedForGood);
}

/// This client times its own car and a computer's; a human opponent's start is judged on his own device, and his
/// reaction comes in the car stream (a negative one lights his red lamp here).
bool TimedHere(Lane lane) { return lane == Memory::Lane || Options::HasComputerOpponent(); }

bool HasCrossTalk() { return Memory::CrossTalk && Options::CanBreakout() && Options::GamemodeAllowsTransBrake(); }

}  // namespace

void TimingSystem::CountDownStagingTimeLimit() {
    if (Of(Lane::Left).staged == Of(Lane::Right).staged || !Options::IsMultiplayer()) return;
    const Lane waiting = Of(Lane::Left).staged ? Lane::Left : Lane::Right;
    const Lane late = Opposite(waiting);
    if (Of(late).phase > SportsmanStarted) return;

    TreeCountStart -= Time::PhysicsStep;
    if (TreeCountStart >= -1) {
        if (TreeCountStart < BlinkFrom) fixtures->autoStart.Show(static_cast<int>(std::floor(TreeCountStart)) % 2 == 0);
        return;
    }
    StartAlone(waiting, SyncedTime, StagingLimitPhase());
    if (Memory::Lane == late) Of(late).raceTimer = SyncedTime;
    Fouled(late, FoulType::DidNotStage);
}

void TimingSystem::StartTree() {
    for (Lane lane : BothLanes) {
        CountStaging(lane);
        if (WaitsStaged(Of(lane)) && Options::OnlyOneRacer() && StartTimeReached(SyncedTime)) {
            StartAlone(lane, SyncedTime, FirstPhase());
        }
    }

    // A lane whose car left after the start was fixed does not hold the other back.
    const auto ready = [this](const LaneTiming& timing) {
        return WaitsStaged(timing) ||
               (LeftAfterStartWasFixed(timing) && treeSynced && timing.stageCountStart > SettleSeconds);
    };
    const bool anyIdle = Of(Lane::Left).phase == Idle || Of(Lane::Right).phase == Idle;
    if (!anyIdle || !ready(Of(Lane::Left)) || !ready(Of(Lane::Right))) return;
    const std::optional<TwoLaneStart> start = TwoLaneStartOfMode();
    if (start && StartTimeReached(SyncedTime)) StartBoth(*start, SyncedTime);
}

void TimingSystem::CountStaging(Lane lane) {
    LaneTiming& timing = Of(lane);
    if (timing.phase != Idle) return;
    if (timing.staged) {
        timing.stageCountStart += Time::PhysicsStep;
        return;
    }
    timing.stageCountStart = 0;
    if (lane == Memory::Lane) SyncTree::startTimer = false;
    if (!treeSynced || Options::OnlyOneRacer()) return;

    timing.stageCountStart = StagedForGood + TreeDelay;
    timing.raceTimer = timing.stageCount = SyncedTime;
    // Here that car may only seem early: this client may be behind, and the packets that tell of the launch come
    // before its own tree has started.
    if (!TimedHere(lane)) return;
    FiguresOf(lane).reaction = LeftWithoutTree;
    Fouled(lane, FoulType::RedLight);
    TreeLamps::ShowPhase(lane, Red);
}

void TimingSystem::ExecuteTreeLights(Lane lane) {
    const LaneTiming& timing = Of(lane);
    const Lane other = Opposite(lane);
    const std::optional<LightStep> step = StepAfter(timing.phase);
    if (!step || Of(other).phase == Idle) return;
    const double due = timing.stageCount + step->seconds;
    if (SyncedTime < due || (step->next == ProAmbers && !timing.staged)) return;

    TreeLamps::ShowPhase(lane, step->next);
    // A device that was held up over the green counts the reaction from when it was due, as the other device does;
    // otherwise the clock lies less than a step after it.
    if (step->next == Green && lane == Memory::Lane) run_.greenTime = std::min(SyncedTime, due + Time::PhysicsStep);
    // Both drivers get the top amber together, so that both can release their delay boxes on it.
    if (step->next == ThirdAmber && Of(other).phase == SportsmanStarted && HasCrossTalk()) {
        TreeLamps::ShowPhase(other, ThirdAmber);
    }
}

}  // namespace kestrune
