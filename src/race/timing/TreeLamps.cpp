/*
 * Lights a lane's lamps from the state that TimingSystem holds for it. ShowPhase stores the phase
 * and then draws it on the strip's tree or the city's street light. The staging setters store
 * their flag before they touch the bulb, because the street light reads both flags back to choose
 * its lamp.
 */
#include "race/timing/TreeLamps.h"

#include "core/SceneNames.h"
#include "platform/scene/Scenes.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"

namespace kestrune::TreeLamps {
namespace {

using namespace TreePhase;

const LaneFixtures& LampsOf(Lane lane) {
    // Its handles are all empty, and SetLit and Bulb::Show skip those, so callers need no check of
    // their own.
    static const LaneFixtures none;
    return TimingSystem::instance ? TimingSystem::instance->fixtures->lanes[lane] : none;
}

bool OnStreet() { return Scenes::Current() == SceneName::City; }

void ShowOnStrip(const LaneFixtures& lamps, int phase) {
    const bool allAmbers = phase == ProAmbers && !IsInstantGreen();
    // The amber phases are consecutive: SecondAmber is 3, which is ThirdAmber + 1, and so lights
    // ambers[1].
    for (int i = 0; i < 3; ++i) SetLit(lamps.ambers[i], allAmbers || phase == ThirdAmber + i);
    SetLit(lamps.green, phase == Green);
    SetLit(lamps.red, phase == Red);
}

/// The street light's own three lamps are the top amber, the green and the red.
void ShowStreetLight(const LaneFixtures& lamps, int phase) {
    SetLit(lamps.ambers[0], phase == FirstAmber);
    SetLit(lamps.green, phase == Green);
    SetLit(lamps.red, phase == Red);
}

void ShowOnStreet(const LaneFixtures& lamps, int phase) {
    // The earlier ambers and both pro phases leave the street light as it was.
    if (phase < FirstAmber || phase > Red) return;
    ShowStreetLight(lamps, phase);
    if (phase == FirstAmber) return;
    SetLit(lamps.ambers[1], false);
    SetLit(lamps.ambers[2], true);
    if (lamps.ambers[2]) lamps.ambers[2]->color = Colors::Green;
}

/// Until the start needs it, the street light shows the staging: amber for pre-staged and red for staged.
bool StreetLightShowsStaging(Lane lane) {
    const int phase = TimingSystem::Of(lane).phase;
    return OnStreet() && (phase < FirstAmber || phase > Red);
}

void ShowStreetPreStage(Lane lane) {
    const LaneTiming& timing = TimingSystem::Of(lane);
    if (StreetLightShowsStaging(lane) && timing.preStaged && !timing.staged) ShowStreetLight(LampsOf(lane), FirstAmber);
}

}  // namespace

void ShowPhase(Lane lane, int phase) {
    TimingSystem::Of(lane).phase = phase;
    // These phases have no lamps of their own, so whatever was lit stays lit.
    if (phase == Idle || phase == SportsmanStarted || phase == ProStarted) return;
    (OnStreet() ? ShowOnStreet : ShowOnStrip)(LampsOf(lane), phase);
}

void SetPreStaged(Lane lane, bool on) {
    TimingSystem::Of(lane).preStaged = on;
    ShowPreStageBulb(lane, on);
}

void SetStaged(Lane lane, bool on) {
    TimingSystem::Of(lane).staged = on;
    ShowStageBulb(lane, on);
}

void ShowPreStageBulb(Lane lane, bool lit) {
    LampsOf(lane).preStage.Show(lit);
    if (lit) ShowStreetPreStage(lane);
}

void ShowStageBulb(Lane lane, bool lit) {
    LampsOf(lane).stage.Show(lit);
    if (!lit) {
        // A car that rolls out of the stage beam but is still pre-staged turns the street light
        // from red back to amber.
        ShowStreetPreStage(lane);
    } else if (StreetLightShowsStaging(lane)) {
        ShowStreetLight(LampsOf(lane), Red);
    }
}

void DarkenAll() {
    for (Lane lane : BothLanes) {
        // Idle matches no lamp, so all five go dark. The lane's stored phase is untouched.
        ShowOnStrip(LampsOf(lane), Idle);
        for (const Handle<Flare>& lamp : LampsOf(lane).winFlares) SetLit(lamp, false);
    }
}

bool IsInstantGreen() {
    return Options::IsInstantGreenTree() ||
           (Memory::GameScreen == "RaceSpectator" && Memory::TreeIndex == TreeType::InstantGreen);
}

}  // namespace kestrune::TreeLamps
