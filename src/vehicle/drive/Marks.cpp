/*
 * Notes the distance marks that a car passes in its lane's run, calls a foul when it comes too
 * near the centre line, and sets the courtesy money to 0 when the player stages fully before the
 * other car is in the first beam.
 */
#include <algorithm>

#include "vehicle/drive/Driving.h"

namespace kestrune {
namespace {

constexpr float CenterLineMargin = 1;  // m from the line to the car's middle

float GetFrontWheelPosition(const Vehicle& car) {
    return std::max(car.corners[0].anchor->Position().z, car.corners[1].anchor->Position().z);
}

}  // namespace

void DoPositionChecking(const Vehicle& car) {
    if (RunOf(car.Lane).phase <= TreePhase::ThirdAmber) return;
    LaneRun& run = TimingSystem::Of(car.Lane);
    const Vec3 at = car.Owner().Position();
    const float front = GetFrontWheelPosition(car);
    // A mark that was passed stays set, even if the car rolls back.
    run.sixtyFoot |= at.z > Mark::SixtyFoot;
    run.eighthFinish |= front > Mark::EighthMile;
    run.quarterFinish |= front > Mark::QuarterMile;

    const bool racing = (run.phase == TreePhase::Green || run.phase == TreePhase::Red) && front > 0 &&
                        front < TimingSystem::RaceDistance;
    // Mirrors the left lane, so that the distance shrinks towards the line in both: x = -0.8 on
    // the left gives 0.8, a foul.
    const float fromCenterLine = car.Lane == Lane::Left ? -at.x : at.x;
    if (racing && fromCenterLine < CenterLineMargin) TimingSystem::Fouled(car.Lane, FoulType::CrossedCenterLine);
}

void CheckCourtesyStaging(const Vehicle& car) {
    const Lane otherLane = Opposite(car.Lane);
    const LaneRun& own = RunOf(car.Lane);
    const LaneRun& other = RunOf(otherLane);
    const bool beforeTheTree = std::max(own.phase, other.phase) <= TreePhase::SportsmanStarted;
    if (car.IsPlayers() && own.staged && car.VehicleSpeed < 1 && !other.preStaged && Memory::Reaction[otherLane] == 0 &&
        beforeTheTree) {
        TimingSystem::money.courtesy = 0;
    }
}

}  // namespace kestrune
