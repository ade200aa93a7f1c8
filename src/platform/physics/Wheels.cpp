#include "platform/physics/Wheels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kestrune {
namespace {

constexpr int SolverPasses = 12;
constexpr float BumpStopStiffness = 3;    // times that of the spring
constexpr float LockedFriction = 0.6f;    // a braked tyre always holds at least this well
constexpr float PassiveLeverage = 0.4f;   // of the driving lever: braking and cornering tilt the body less
constexpr float BalanceForesight = 0.2f;  // s; the lever shrinks ahead of a rising nose, which would overshoot
constexpr float FreeSpinRate = 55;        // rad/s that a driven tyre gains over the road when it cannot grip
constexpr float RestSpeed = 0.001f;       // m/s and rad/s under which a braked body stands

/// One direction in which a tyre holds the body: it seeks to stop the slip, with an impulse between two bounds.
struct Grip {
    Vec3 point;
    Vec3 direction;
    float least = 0;
    float most = 0;
    float give = 0;  ///< m/s of slip that each N s of the impulse leaves
    float impulse = 0;

    void Solve(Motion& motion) {
        const float slip = glm::dot(motion.VelocityAt(point), direction) + give * impulse;
        const float next = std::clamp(impulse - slip / (motion.Mobility(point, direction) + give), least, most);
        motion.Push(direction * (next - impulse), point);
        impulse = next;
    }
};

Quat Steering(const RaycastWheel& wheel) { return glm::angleAxis(glm::radians(wheel.steerAngle), Axis::Up); }

bool IsBraked(const RaycastWheel& wheel) { return wheel.brakeTorque > std::abs(wheel.motorTorque); }

/// Casts the wheel's ray and returns the load on its tyre in N.
float Suspend(RaycastWheel& wheel, const Motion& motion, std::span<const PlacedCollider> scenery) {
    const WheelSettings& settings = wheel.settings;
    const Vec3 up = wheel.Owner().Up();
    const Vec3 top = wheel.Owner().Position() + up * (settings.travel - settings.droop);
    const std::optional<RayHit> ground = CastRay(scenery, top, -up, settings.travel + wheel.radius);

    WheelState& state = wheel.state;
    const float travel = ground ? ground->distance - wheel.radius : settings.travel;
    state.grounded = ground.has_value();
    state.bottomedOut = travel <= 0;
    state.springTravel = std::max(travel, 0.f);
    if (!ground) return 0;

    state.groundPoint = ground->point;
    state.groundNormal = ground->normal;
    const float compression = settings.travel - travel + BumpStopStiffness * std::max(-travel, 0.f);
    const float rise = glm::dot(motion.VelocityAt(ground->point), ground->normal);
    return std::max(wheel.springForce * compression / settings.travel - settings.damping * rise, 0.f);
}

/// The point above the tyre at which its forces act. Low down it would flip any body with enough grip for a launch.
Vec3 GripPoint(const RaycastWheel& wheel, const Motion& motion, float share) {
    const WheelState& state = wheel.state;
    const float height = glm::dot(motion.center - state.groundPoint, state.groundNormal);
    const Vec3 nose = wheel.Owner().Forward();
    const Vec3 noseSoon = nose + glm::cross(motion.angularVelocity, nose) * BalanceForesight;
    const float sine = std::abs(glm::dot(noseSoon, state.groundNormal));
    const float fade = std::max(1 - sine / std::sin(glm::radians(wheel.settings.balancePitch)), 0.f);
    return state.groundPoint + state.groundNormal * height * (1 - wheel.settings.leverage * share * fade);
}

void AddGrips(RaycastWheel& wheel, float load, const Motion& motion, float seconds, std::vector<Grip>& grips) {
    const WheelSettings& settings = wheel.settings;
    const Vec3 axle = wheel.Owner().Rotation() * Steering(wheel) * Axis::Right;
    const Vec3 rolling = glm::cross(axle, wheel.state.groundNormal);
    if (glm::length(rolling) < 0.1f) return;  // lying on its side
    const Vec3 forward = glm::normalize(rolling);
    const float speed = glm::dot(motion.VelocityAt(wheel.state.groundPoint), forward);

    const bool braked = IsBraked(wheel);
    const float friction = std::max(wheel.forwardFriction, braked ? LockedFriction : 0);
    const float limit = load * settings.forwardGrip * friction * seconds;
    const float push = wheel.motorTorque / wheel.radius * seconds;
    const float hold = std::max(wheel.brakeTorque, 0.f) / wheel.radius * seconds;
    grips.push_back({.point = GripPoint(wheel, motion, braked ? PassiveLeverage : 1),
                     .direction = forward,
                     .least = std::clamp(push - hold, -limit, limit),
                     .most = std::clamp(push + hold, -limit, limit)});

    const bool spinning = wheel.forwardFriction <= 0 || (!braked && std::abs(push) > limit);
    wheel.state.spinRate = speed / wheel.radius + (spinning ? glm::sign(push) * FreeSpinRate : 0);

    const float sideLimit = load * settings.sideGrip * wheel.sideFriction * seconds;
    if (sideLimit <= 0 || motion.freeToMove.x == 0) return;
    grips.push_back({.point = GripPoint(wheel, motion, PassiveLeverage),
                     .direction = glm::cross(wheel.state.groundNormal, forward),
                     .least = -sideLimit,
                     .most = sideLimit,
                     .give = settings.peakSlip * std::abs(speed) / sideLimit});
}

}  // namespace

void StepWheels(std::span<RaycastWheel* const> wheels, const Motion& before, Motion& motion,
                std::span<const PlacedCollider> scenery, float seconds) {
    std::vector<Grip> grips;
    bool held = false;
    for (RaycastWheel* wheel : wheels) {
        WheelState& state = wheel->state;
        const float load = Suspend(*wheel, before, scenery);
        if (state.grounded) {
            motion.Push(state.groundNormal * load * seconds, state.groundPoint);
            AddGrips(*wheel, load, before, seconds, grips);
            held = held || IsBraked(*wheel);
        }
        state.spinAngle = std::remainder(state.spinAngle + state.spinRate * seconds, 2 * std::numbers::pi_v<float>);
    }
    for (int pass = 0; pass < SolverPasses; ++pass) {
        for (Grip& grip : grips) grip.Solve(motion);
    }
    if (held && glm::length(motion.velocity) < RestSpeed && glm::length(motion.angularVelocity) < RestSpeed) {
        motion.velocity = motion.angularVelocity = Vec3(0);
    }
}

void ShowWheel(const RaycastWheel& wheel, float seconds) {
    if (!wheel.visual) return;
    const Object& mount = wheel.Owner();
    const float lift = wheel.settings.travel - wheel.settings.droop - wheel.state.springTravel;
    const Quat spin = glm::angleAxis(wheel.state.spinAngle + wheel.state.spinRate * seconds, Axis::Right);
    wheel.visual->SetPosition(mount.Position() + mount.Up() * lift);
    wheel.visual->SetRotation(mount.Rotation() * Steering(wheel) * spin);
}

}  // namespace kestrune
