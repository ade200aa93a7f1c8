/*
 * Reads the player's steering, turns the front wheels and holds cars to their lanes.
 * ReadSteeringInput has to run before DetermineFrontWheelSteering, which uses its steerInput on a
 * phone and for a car that takes no keys. ApplyPlayerAIControl puts a computer's car on the rail
 * constraint. The player's car gets the same under the steering lock, or is eased towards the
 * middle of a lane when the assist is on, by a table of lane positions for each scene.
 */
#include <algorithm>

#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/scene/Time.h"
#include "race/scene/DriverInput.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/drive/Driving.h"

namespace kestrune {
namespace {

constexpr float StandingSteerAngle = 25, SpeedingSteerAngle = 15;  // degrees
constexpr float AssistRate = 1.7f;                                 // per second, at a standstill

struct Span {
    float from, to;
    bool Contains(float value) const { return value >= from && value <= to; }
};

/// Where the steering assist works, and what it steers for.
struct LaneGeometry {
    std::string_view scene;
    float center;  ///< the distance of both lanes' centres from the centre line
    Span length;
    PerLane<Span> width;
};

// The left lane's span comes first in each row, at negative x. The gap around x = 0 belongs to
// neither lane.
constexpr std::array<LaneGeometry, 3> Geometries{{
    {SceneName::FirstStrip, 4.5f, {-26.5f, 612}, {{-7.77f, -1.12f}, {1.12f, 7.77f}}},
    {SceneName::SecondStrip, 5, {-26, 500}, {{-10.96f, -2.5f}, {2.5f, 9.38f}}},
    {SceneName::City, 2.55f, {-26.5f, 450}, {{-4.17f, -1.2f}, {1.2f, 4.17f}}},
}};

/// The player's own lane during a run; otherwise the one that the car is in.
Lane LaneToKeep(const LaneGeometry& geometry, float x) {
    // A reaction that is set while ET is still 0 marks a run under way. The car is then drawn back
    // to its own lane even if it has drifted out of it.
    if (Memory::Lane != Lane::None && Memory::Reaction[Memory::Lane] != 0 && Memory::ET[Memory::Lane] == 0) {
        return Memory::Lane;
    }
    for (const Lane lane : BothLanes) {
        if (geometry.width[lane].Contains(x)) return lane;
    }
    return Lane::None;
}

void CenterVehicle(Vehicle& car) {
    const bool steerable = car.corners[0].wheel->state.grounded && car.corners[1].wheel->state.grounded;
    if (Input::Held(Key::LeftShift) || car.ForwardSpeed() <= 0.7f || !steerable) return;

    Object& object = car.Owner();
    const Vec3 at = object.Position();
    const auto geometry = std::ranges::find(Geometries, Scenes::Current(), &LaneGeometry::scene);
    if (geometry == Geometries.end() || !geometry->length.Contains(at.z)) return;
    const Lane lane = LaneToKeep(*geometry, at.x);
    if (lane == Lane::None) return;

    // At a shown speed of 80 the rate is 1.7 + 0.8 = 2.5, so a step of 0.02 s closes 5 percent of
    // the gap.
    const float share = std::clamp(AssistRate + Memory::VehicleSpeed[lane] / 100, 1.f, 3.f) * Time::Delta();
    if (const Quat q = object.Rotation(); Vehicle::ShouldRotate(q.y)) {
        object.SetRotation(Lerp(q, Quat(q.w, q.x, 0, q.z), share));
    }
    object.SetPosition({Lerp(at.x, lane == Lane::Left ? -geometry->center : geometry->center, share), at.y, at.z});
}

std::string Describe(const Vec3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

bool TakesSteering(const Vehicle& car) {
    return !Memory::Replay && !car.IsComputer() && car.driverInput && car.driverInput->Enabled() &&
           !Memory::SteeringLock;
}

}  // namespace

void ReadSteeringInput(Vehicle& car) {
    // Cleared in a replay too, so playback has to write steerInput after this call.
    car.steerInput = 0;
    if (!TakesSteering(car)) return;
    if (!Device::IsPhone()) {
        car.steerInput = Input::Held(Key::Right) ? 1 : Input::Held(Key::Left) ? -1 : 0;
    } else if (const float tilt = Input::Tilt().x; std::abs(tilt) > car.SteerDeadZone) {
        // A larger SteeringSensitivity steers less: a tilt of 0.2 over 0.4 is half of the full
        // input.
        car.steerInput = std::clamp(tilt / car.SteeringSensitivity, -1.f, 1.f);
    }
}

void DetermineFrontWheelSteering(Vehicle& car) {
    // The arrow keys steer only the player's car, and not even that in a replay.
    car.xAxis = TakesSteering(car) ? Input::Horizontal() : car.steerInput;
    if (Memory::SteeringLock) return;
    const float input = Device::IsPhone() ? car.steerInput : car.xAxis;
    // Full input gives 25 degrees at a standstill, 20 at 10 m/s and 15 at 20 m/s.
    car.fSteerAngle = Lerp(StandingSteerAngle, SpeedingSteerAngle, std::abs(car.velocity) * 0.05f) * input;
    for (Corner& corner : car.corners) {
        if (corner.front) corner.wheel->steerAngle = car.fSteerAngle;
    }
}

void ApplyPlayerAIControl(Vehicle& car) {
    BodyConstraints& constraints = car.rigidBody->constraints;
    const bool locksUp =
        car.isMine && Memory::SteeringLock && !Memory::LockedCar && constraints != BodyConstraints::Rail;
    // Once the player's car is on the rail, locksUp is false again, and the assist may still
    // centre the car.
    if (car.IsComputer() || locksUp) {
        constraints = BodyConstraints::Rail;
    } else if (car.isMine && Memory::SteeringAssist) {
        CenterVehicle(car);
    }
}

void Vehicle::LockRB() {
    rigidBody->constraints = BodyConstraints::Rail;
    bLockingRB = false;
    Log::Info("(Locked) {} {}", Describe(Owner().Position()), Describe(Owner().Euler()));
}

void Vehicle::UnlockRB() {
    Log::Info("(Unlocked) {}", Describe(Owner().Position()));
    rigidBody->constraints = BodyConstraints::None;
    bLockingRB = false;
}

Routine Vehicle::DoLock() {
    // Waits 0.05 s in any case, and then for as long as LockedCar is set.
    co_await Seconds(0.05);
    while (Memory::LockedCar) co_await NextFrame();
    LockRB();
}

// The callers' value is the y of a quaternion, not an angle, and 0.0001 is about a hundredth of a
// degree.
bool Vehicle::ShouldRotate(float yaw) { return std::abs(yaw) > 0.0001f; }

// Goes by the first strip's lanes whatever the scene, and gives an empty name outside them.
std::string_view Vehicle::ShouldCenter(float x) {
    const LaneGeometry& strip = Geometries.front();
    // The type needs its namespace, since the car's own Lane member hides it here.
    for (const kestrune::Lane lane : BothLanes) {
        if (strip.width[lane].Contains(x)) return NameOf(lane);
    }
    return "";
}

bool Vehicle::ShouldLockRotation(const Vec3& position) {
    return Memory::SteeringAssist && Span{-25, 625}.Contains(position.z) && Span{-10, 10}.Contains(position.x);
}

}  // namespace kestrune
