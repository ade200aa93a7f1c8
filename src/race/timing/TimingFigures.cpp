// Reaction times, elapsed times, trap speeds and the money earned at the start line.
#include <cmath>

#include "carbuild/Build.h"
#include "core/Memory.h"
#include "platform/scene/Random.h"
#include "race/scene/Dashboard.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TreeLamps.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr float SmallestTime = 0.0001f;

/// Miles per hour for one scene unit a second, by the player's power adder.
constexpr float SpeedFactors[] = {2.36f, 2.45f, 2.45f, 2.47f, 2.47f, 2.51f, 2.51f, 2.45f, 2.45f, 2.45f};

struct Spread {
    float low;
    float high;
};

struct TrapSpreads {
    Spread eighth;
    Spread quarter;
};

constexpr TrapSpreads LeftTraps{{0.935f, 0.955f}, {0.98f, 1.02f}};
constexpr TrapSpreads RightTraps{{0.97f, 0.99f}, {0.99f, 1.01f}};

int BurnoutMoney() {
    const Handle<Vehicle> car = Memory::vehicle[0];
    return car && car->TireTemp > 35 && car->TireTemp < 135 ? 100 : 0;
}

/// A reaction of 0 would read as "not taken", so a perfect light is shown as a very good one.
void CheckForPerfectLight(float& reaction) {
    if (reaction < 0 || reaction >= SmallestTime) return;
    const float steps = (reaction + Random::Float(0, 0.014f)) * 10000.f;
    reaction = static_cast<float>(std::trunc(static_cast<double>(steps)) / 10000);
}

// A foul closer to zero than the fourth decimal is pushed down by one step, so -0.00005 becomes
// -0.00015 and still reads as negative. This comes before Fouled, which reprints the slip from the
// stored figure.
void CheckForRedLight(Lane lane, float& reaction) {
    if (reaction >= 0) return;
    TreeLamps::ShowPhase(lane, TreePhase::Red);
    if (reaction > -SmallestTime) reaction -= SmallestTime;
    TimingSystem::Fouled(lane, FoulType::RedLight);
}

/// Copies a figure that is due and not yet shown, and tells whether it did.
bool Reveal(bool due, float& figure, float recorded) {
    // A figure already showing, or a mark that the recorded car did not reach, counts as nothing
    // new, so the caller redraws when a figure appears and not on each step.
    if (!due || figure != 0 || recorded == 0) return false;
    figure = recorded;
    return true;
}

}  // namespace

float TimingSystem::CalculateSpeed(float speed) {
    // The power adder must be 0 to 9, an index into the ten factors. The result is cut to
    // hundredths, not rounded: 40.5 units at 2.45 make 99.225 and give 99.22.
    const float mph = speed * SpeedFactors[Build::PowerAdder.Read(Memory::VehicleID)];
    return static_cast<float>(std::trunc(static_cast<double>(mph) * 100) / 100);
}

void TimingSystem::CalculateReactionTimeFor(Lane lane) {
    LaneTiming& timing = Of(lane);
    float& reaction = FiguresOf(lane).reaction;
    if (timing.stageCount <= 0 || timing.staged || reaction != 0) return;

    if (lane == Memory::Lane) {
        // A reaction could come out as exactly 0, which reads as not taken; this flag keeps the
        // next step from taking it, and paying for it, again.
        if (std::exchange(run_.reactionTaken, true)) return;
        TakeOwnReaction(lane);
    } else {
        timing.raceTimer = SyncedTime;
        const double green = Memory::GameSubScreen == "QuickTournament" ? 1.5 : SportsmanGreenTime;
        // Worked out for a computer alone: a tree started at 100 with green after 1.5 and a car
        // gone at 101.52 give 0.02. A human opponent's figure is left as it arrived.
        if (Options::HasComputerOpponent()) reaction = TruncateTime(SyncedTime - timing.stageCount - green);
    }
    CheckForRedLight(lane, reaction);
    ShowFigures(lane);
}

void TimingSystem::TakeOwnReaction(Lane lane) {
    LaneTiming& timing = Of(lane);
    float& reaction = FiguresOf(lane).reaction;
    const float jitter = Random::Float(-0.0009f, 0.009f);
    timing.raceTimer = SyncedTime;

    if (timing.phase == TreePhase::Idle) {
        reaction = LeftWithoutTree;
    } else if (run_.greenTime > 0) {
        reaction = TruncateTime(jitter + (SyncedTime - run_.greenTime));
    } else {
        const float green = Options::IsProTree() ? Memory::ProGreenTime : SportsmanGreenTime;
        // No green has come on yet, so the reaction is taken against the moment it was due: going
        // 0.2 early gives about -0.2, shifted by the jitter.
        reaction = TruncateTime((SyncedTime - timing.stageCount) + (jitter - green));
    }
    if (timing.phase != TreePhase::Idle) Dashboard::SubtractGrudgeMoney();
    money.burnout += BurnoutMoney();
    money.reaction = ReactionMoneyAfter(money.reaction, reaction);
    // Comes after the money: a perfect light raised to 0.006 first would earn 100 in place of
    // 1000.
    CheckForPerfectLight(reaction);
}

// With 150 carried, 0.0005 makes 1000, 0.02 makes 250, 0.05 makes 200, and 0.2 or a red light
// leaves 150.
int TimingSystem::ReactionMoneyAfter(int carried, float reaction) {
    if (reaction < 0) return carried;
    if (reaction < 0.001f) return 1000;
    if (reaction < 0.03f) return carried + 100;
    return carried + (reaction < 0.1f ? 50 : 0);
}

void TimingSystem::CalculateElapsedTime() {
    for (Lane lane : BothLanes) {
        if (lane != Memory::Lane && !Options::HasComputerOpponent()) continue;
        const LaneTiming& timing = Of(lane);
        // Its marks are still set: the wiped figures would be taken again at once, from the time of the wipe.
        if (timing.timedOut) continue;
        const LaneFigures figures = FiguresOf(lane);
        const TrapSpreads& traps = lane == Lane::Left ? LeftTraps : RightTraps;
        // Runs from the moment the car left the beam, not from green, so the reaction is no part
        // of it: leaving at 100 and passing at 106.512 with a jitter of -0.003 gives 6.509.
        const auto elapsed = [&](float jitter) { return TruncateTime((SyncedTime - timing.raceTimer) + jitter); };
        const auto trapSpeed = [lane](Spread spread) {
            return CalculateSpeed(Memory::VehicleSpeed[lane]) * Random::Float(spread.low, spread.high);
        };

        // The mark stays set, so the zero figure is what makes this happen once, on the first step
        // after the car passes.
        if (timing.sixtyFoot && figures.sixtyFoot == 0) {
            figures.sixtyFoot = elapsed(timing.sixtyFootJitter);
            BuildTimeTicket();
        }
        if (timing.eighthFinish && figures.eighthTime == 0) {
            figures.eighthTime = elapsed(timing.eighthJitter);
            figures.eighthSpeed = trapSpeed(traps.eighth);
            ShowFigures(lane);
        }
        if (timing.quarterFinish && figures.quarterTime == 0) {
            figures.quarterTime = elapsed(timing.quarterJitter);
            figures.quarterSpeed = trapSpeed(traps.quarter);
            ShowFigures(lane);
        }
    }
}

void TimingSystem::ShowRecordedFigures(Lane lane) {
    const LaneTiming& timing = Of(lane);
    const LaneFigures figures = FiguresOf(lane);
    const TimingStatistics& recorded = Memory::ReplayStatistics[lane];
    const bool left = timing.phase != TreePhase::Idle && !timing.staged;
    // The dial is copied apart from the rest and does not by itself cause a redraw; it shows with
    // the next figure revealed.
    if (left) figures.dialIn = recorded.DialIn;

    const bool reacted = Reveal(left, figures.reaction, recorded.ReactionTime);
    if (reacted && figures.reaction < 0) Fouled(lane, FoulType::RedLight);
    // Every figure that is due is revealed, not only the first.
    bool timed = Reveal(timing.sixtyFoot, figures.sixtyFoot, recorded.SixtyFootTime);
    timed |= Reveal(timing.eighthFinish, figures.eighthTime, recorded.EighthMileTime);
    timed |= Reveal(timing.eighthFinish, figures.eighthSpeed, recorded.EighthMileMPH);
    timed |= Reveal(timing.quarterFinish, figures.quarterTime, recorded.QuarterMileTime);
    timed |= Reveal(timing.quarterFinish, figures.quarterSpeed, recorded.QuarterMileMPH);
    if (reacted || timed) ShowFigures(lane);
}

}  // namespace kestrune
