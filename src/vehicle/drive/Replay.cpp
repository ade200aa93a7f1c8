/*
 * Writes a car's pose, controls and lamps into its lane's recording, or puts a recorded frame
 * back. HandleReplayData chooses between the two by the flags in Memory, and recording wins if
 * both are set. Both sides use the frame index Memory::iReplay, which is only read here, so a call
 * handles the one frame that it points to.
 */
#include "race/timing/TreeLamps.h"
#include "vehicle/drive/Driving.h"

namespace kestrune {
namespace {

constexpr int OpeningFrames = 5;

void RecordReplayData(const Vehicle& car) {
    if (!Memory::isReplayRecording) return;
    const LaneRun& run = RunOf(car.Lane);
    Memory::RecordLane[car.Lane][Memory::iReplay] = {
        .throttle = car.Throttle,
        .brake = car.Brake,
        .transbrake = car.TransBrake,
        .lostTraction = car.LostTraction,
        .reverse = car.Reverse,
        .deployedChute = car.DeployChute,
        .purge = car.Purge,
        .prestage = run.preStaged,
        .stage = run.staged,
        .lightBars = car.AreLightBarsLit(),
        .gear = car.Gear,
        .lightIndex = run.phase,
        .steeringInput = car.steerInput,
        .forwardSpeed = car.ForwardSpeed(),
        .position = car.Owner().Position(),
        .rotation = car.Owner().Euler(),
    };
    // One past the newest index, so playback ends after the last frame written.
    Memory::RecordTotalFrames[car.Lane] = Memory::iReplay + 1;
}

void ReplayLamps(Lane lane, const VehicleReplay& frame) {
    const LaneRun& run = TimingSystem::Of(lane);
    // Compared with the lane's run, so no call is made for a lamp that already agrees.
    if (frame.prestage != run.preStaged) TreeLamps::SetPreStaged(lane, frame.prestage);
    if (frame.stage != run.staged) TreeLamps::SetStaged(lane, frame.stage);
    if (frame.lightIndex != run.phase) TreeLamps::ShowPhase(lane, frame.lightIndex);
}

bool ReadReplayData(Vehicle& car) {
    if (Memory::iReplay >= Memory::RecordTotalFrames[car.Lane]) return true;
    const VehicleReplay& frame = Memory::RecordLane[car.Lane][Memory::iReplay];
    if (frame.lightBars != car.areLightBarsOn) car.SetLightBars(frame.lightBars);
    ReplayLamps(car.Lane, frame);
    if (Memory::iReplay < OpeningFrames) car.TireTemp = 0;

    // The car is placed, not driven. Its controls are put back as well, for the code that reads
    // them from the car.
    car.Owner().SetPose({frame.position, FromEuler(frame.rotation)});
    car.steerInput = frame.steeringInput;
    car.Purge = frame.purge;
    car.Gear = frame.gear;
    car.Throttle = frame.throttle;
    car.Brake = frame.brake;
    car.TransBrake = frame.transbrake;
    car.LostTraction = frame.lostTraction;
    car.Reverse = frame.reverse;
    car.DeployChute = frame.deployedChute;
    return false;
}

}  // namespace

bool HandleReplayData(Vehicle& car) {
    // An index outside the buffer means that there is nothing to do, and does not count as the end
    // of the playback.
    if (Memory::iReplay < 0 || Memory::iReplay >= Memory::maxReplayCount) return false;
    if (Memory::Record && !Memory::LockedCar) {
        // A car that has no lane would write over the right lane's run.
        if (car.Lane != Lane::None) RecordReplayData(car);
        return false;
    }
    // Nothing was recorded for a car that has no lane, as for a lane that never ran.
    return Memory::Replay && (car.Lane == Lane::None || ReadReplayData(car));
}

}  // namespace kestrune
