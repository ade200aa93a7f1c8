/*
 * Turns the contacts of staging probes with a lane's volumes into timing state and tree lamps.
 * Touch filters each contact of a zone, hands the car to OnCar and then lets UsesUp decide whether
 * that entry or exit is spent. TreeOn writes Memory::Lane for the player's car, and the beams
 * compare it with their own lane, so it has to hold the player's lane before they are crossed.
 */
#include "race/timing/LaneTriggers.h"

#include "core/Memory.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TreeLamps.h"
#include "vehicle/Vehicle.h"

namespace kestrune {

Handle<Vehicle> CarOfProbe(const Object& collider) {
    return collider.tag == "Stage" ? collider.GetAbove<Vehicle>() : nullptr;
}

void LaneZone::Touch(Object& other, bool inside) {
    // A reference, so that the last line marks the flag of this direction and leaves the other one
    // open.
    bool& used = inside ? entered_ : exited_;
    if (other.name != "Stage" || !InTimedRoom() || (used && !TimingSystem::instance->canReStage)) return;
    const Handle<Vehicle> car = other.GetAbove<Vehicle>();
    if (!car) return;
    // A collider of that name without the probe's tag only uses the zone up.
    if (other.tag == "Stage") OnCar(*car, inside);
    if (UsesUp(*car)) used = true;
}

void StagingBeam::OnCar(Vehicle& car, bool inside) {
    // A human opponent's beams come in the car stream.
    if (Memory::Lane != lane_ && !Options::HasComputerOpponent()) return;
    const bool stage = kind_ == Kind::Stage;
    // This device's car switches its lamps on and off. Another car only lights them, and its
    // leaving changes nothing here.
    if (car.isMine) {
        (stage ? TreeLamps::SetStaged : TreeLamps::SetPreStaged)(lane_, inside);
    } else if (inside) {
        (stage ? TreeLamps::ShowStageBulb : TreeLamps::ShowPreStageBulb)(lane_, true);
    }
}

bool StagingBeam::UsesUp(const Vehicle& car) const { return car.isMine; }

void TreeOn::OnCar(Vehicle& car, bool inside) {
    LaneTiming& timing = TimingSystem::Of(lane_);
    if (!inside) {
        // An opponent's exit leaves the lane's flags as they are.
        if (car.IsPlayers()) timing.treeOn = timing.preStaged = timing.staged = false;
        return;
    }
    FiguresOf(lane_).dialIn = car.DialIn;
    if (timing.sign) timing.sign->SetDialIn();
    TimingSystem::instance->IsDialInDisplayInit = false;
    car.Lane = lane_;
    if (car.IsPlayers()) {
        timing.treeOn = true;
        Memory::Lane = lane_;
    } else {
        Memory::CompetitorName = car.UserName;
    }
}

void BackUp::OnTriggerHold(Object& other) {
    if (CarOfProbe(other)) TimingSystem::Of(lane_).backUp = true;
}

void BackUp::OnTriggerEnd(Object& other) {
    if (CarOfProbe(other)) TimingSystem::Of(lane_).backUp = false;
}

void ResetTiming::OnTriggerEnd(Object& other) {
    const Handle<Vehicle> car = CarOfProbe(other);
    if (car && car->IsPlayers()) TimingSystem::ResetGameStats = true;
}

}  // namespace kestrune
