#include "vehicle/Chassis.h"

#include "platform/base/Strings.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/physics/RigidBody.h"

namespace kestrune::Chassis {
namespace {

constexpr float CenterHeight = 0.55f;      // m above the ground
constexpr float CenterAheadOfAxle = 1.3f;  // m; the same on every wheelbase, so that all bodies launch alike
constexpr float Drag = 0.1475f;
constexpr float AngularDrag = 2.5f;

// The rear holds on longer in a bend than the front, which keeps a steered car from spinning.
constexpr WheelSettings FrontTire{.forwardGrip = 2, .sideGrip = 0.8f, .leverage = 1};
constexpr WheelSettings RearTire{.forwardGrip = 3, .sideGrip = 2, .peakSlip = 0.05f, .leverage = 1};
constexpr WheelSettings BarCaster{.droop = 0, .travel = 0.15f, .damping = 3000, .forwardGrip = 0, .sideGrip = 0};

}  // namespace

void Equip(Object& car) {
    RigidBody& body = car.Add<RigidBody>();
    body.mass = Mass;
    body.gyration = {1.35f, 1.45f, 0.75f};
    body.drag = Drag;
    body.angularDrag = AngularDrag;

    for (const Handle<RaycastWheel>& wheel : car.GetAllBelow<RaycastWheel>()) {
        const Object& mount = wheel->Owner();
        const bool rear = Contains(mount.name, "Rear");
        wheel->settings = rear ? RearTire : Contains(mount.name, "Front") ? FrontTire : BarCaster;
        if (!rear) continue;
        const Vec3 hub = car.PointToLocal(mount.Position());
        body.centerOfMass = {0, hub.y - wheel->radius + CenterHeight, hub.z + CenterAheadOfAxle};
    }
}

}  // namespace kestrune::Chassis
