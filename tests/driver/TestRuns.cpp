/*
 * Makes measured runs, driven by the computer or by a Pilot in the player's place. Both kinds
 * enter a race, hang a RunGauge on the car before it stages, wait for the run to end and finish in
 * LeaveWithFigures. The gauge collects frame by frame, while time and speed are read from Memory
 * at the end.
 */
#include "driver/TestRuns.h"

#include "core/Memory.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "platform/rooms/NetView.h"
#include "race/scene/OpponentCars.h"
#include "race/scene/RacingInGame.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TreeLamps.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

/// Notes how far its car lifts the nose, and how deep it stands in the beams of its lane when its tree starts.
struct RunGauge : Component {
    explicit RunGauge(Lane lane) : lane(lane) {}

    void OnFrame() override {
        // Lifting the nose turns the x angle negative, hence the sign. Starting from 0, a dipping
        // nose never counts.
        highest = std::max(highest, -AngleBetween(0, Owner().Euler().x));
        const LaneTiming& run = TimingSystem::Of(lane);
        const float probe = Owner().FindBelow("Stage")->Position().z;
        // `staged` still holds the last frame's state, so this notes the place only in the frame
        // when the beam lights.
        if (run.staged && !staged) stagedAt = probe;
        staged = run.staged;
        // Overwritten every frame until the tree starts, so the last value stays: lit at -0.3 and
        // standing at -0.1 gives 0.2.
        if (run.phase == TreePhase::Idle) deepStage = probe - stagedAt;
    }

    Lane lane;
    float highest = 0;
    bool staged = false;
    float stagedAt = 0, deepStage = 0;
};

RunFigures LeaveWithFigures(Driver& driver, Lane lane, const RunGauge& gauge) {
    // Copied before leaving, because the gauge belongs to a car of the race scene.
    const RunFigures figures{Memory::ET[lane], Memory::MPH[lane], gauge.highest, gauge.deepStage};
    Pilot(driver).Leave();
    return figures;
}

}  // namespace

const std::array<BenchedBuild, 5> QuarterMileBuilds = {{
    {"starter", {}, false},
    {"computer_0", ComputerCars.front().build, true},
    {"body_40", ComputerCars.back().build, true},
    {"career_24", CareerOpponentCars.back().bracket.build, true},
    {"top_license", TopLicenseBuild, false},
}};

void FitBuild(std::string_view build, int bodyID) {
    ExtendedVehicleID extended = Memory::VehicleExtendedID;
    extended.bodyID = bodyID != 0 ? bodyID : Memory::GetVehicleBodyId(build, extended);
    // The build's text gets only a marker in its body field; the body's real number travels in the
    // extended ID.
    Memory::SetExtendedVehicleID(Build::Body.With(build, Build::ExtendedBodyMarker), extended);
}

RunFigures ComputerRun(Driver& driver, std::string_view build, const ComputerRace& race) {
    EnterRace(driver, {.mode = "Computer", .track = race.track});
    // Set after EnterRace, since the race's set-up supplies the usual values.
    if (race.shiftRpm) RacingInGame::ShiftRPM = *race.shiftRpm;
    CarData data = *Memory::vehicle[1];
    data.VehicleID = build;
    // Data and pose are copied before the old car is destroyed, and a frame passes before its
    // replacement takes the same place.
    const Pose spawn = Memory::vehicle[1]->Owner().WorldPose();
    Memory::vehicle[1]->Owner().Destroy();
    driver.Frame();
    Object& car = *InstantiateNetworked(BodyModelPath(data), spawn.position, spawn.rotation, PackCarData(data));
    const RunGauge& gauge = car.Add<RunGauge>(Lane::Right);

    if (race.playerLate > 0) {
        driver.WaitFor(
            "no pre-stage",
            [] { return TimingSystem::Of(Lane::Right).preStaged && Memory::vehicle[1]->ForwardSpeed() < 0.1f; }, 60);
        driver.Wait(race.playerLate);
    }
    // The player's car never moves, so his stage lamp is set directly instead of by rolling into
    // the beam.
    TreeLamps::SetStaged(Lane::Left, true);
    driver.WaitFor(
        "no time", [] { return Memory::ETRight > 0; }, 90);
    driver.WaitFor(
        "no stop", [] { return Memory::vehicle[1]->ForwardSpeed() < 0.1f; }, 30);
    return LeaveWithFigures(driver, Lane::Right, gauge);
}

RunFigures PlayerRun(Driver& driver) {
    EnterRace(driver);
    const RunGauge& gauge = Memory::vehicle[0]->Owner().Add<RunGauge>(Memory::Lane);
    Pilot(driver).Pass();
    // EnterRace without an entry asks for the left lane.
    return LeaveWithFigures(driver, Lane::Left, gauge);
}

RunFigures RunOf(Driver& driver, const BenchedBuild& benched) {
    if (benched.computerDrives) return ComputerRun(driver, benched.build);
    // Fitted before the race is entered, which PlayerRun does with the current car.
    if (!benched.build.empty()) FitBuild(benched.build);
    return PlayerRun(driver);
}

}  // namespace kestrune
