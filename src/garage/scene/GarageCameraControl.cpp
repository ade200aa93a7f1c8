/*
 * Glides the camera to a wheel while the tyre page is open and FocusObject names a close-up, and
 * otherwise leaves it to TBOrbit. OnFrame lets FocusTimer grow, and OnLateFrame holds it at zero
 * during a close-up, so it measures the time since.
 */
#include "garage/scene/GarageCameraControl.h"

#include "core/Memory.h"
#include "garage/TBOrbit.h"
#include "garage/scene/Glide.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr float CloseUpRate = 5;
constexpr float ReturnSeconds = 1;

/// The offsets are in metres from the left wheel; the right side mirrors them.
struct CloseUp {
    std::string_view name;
    // References, so that the table sees the present wheels even after the handles are changed.
    const Handle<Object>&left, &right;
    Vec3 camera, look;
};

const CloseUp CloseUps[] = {
    {"FrontWheels", Vehicle::CameraFrontLeft, Vehicle::CameraFrontRight, {2, 0.5f, -1.2f}, {0, -0.2f, 0}},
    {"RearWheels", Vehicle::CameraRearLeft, Vehicle::CameraRearRight, {2, 0.75f, 1.2f}, {0.35f, -0.2f, 0}},
};

void GlideTo(Object& camera, const CloseUp& closeUp) {
    const bool left = camera.Position().x > 0;
    const Handle<Object>& wheel = left ? closeUp.left : closeUp.right;
    if (!wheel) return;
    // Mirrors x alone: the offset 2, 0.5, -1.2 becomes -2, 0.5, -1.2 on the right.
    const Vec3 side(left ? 1 : -1, 1, 1);
    const float share = GlideShare(CloseUpRate);
    camera.SetPosition(Lerp(camera.Position(), wheel->Position() + closeUp.camera * side, share));
    const Vec3 look = wheel->Position() + closeUp.look * side;
    // Uses the position set above, so the camera aims from where it now stands.
    camera.SetRotation(Slerp(camera.Rotation(), LookRotation(look - camera.Position(), Axis::Up), share));
}

}  // namespace

void GarageCameraControl::OnFrame() { FocusTimer += Time::Delta(); }

void GarageCameraControl::OnLateFrame() {
    const auto closeUp = std::ranges::find(CloseUps, FocusObject, &CloseUp::name);
    // Written on each late frame, so leaving the page also releases the orbit. It also guards
    // closeUp, which is dereferenced only when a name was found.
    TBOrbit::Skip = Memory::GameScreen == "ChassisTires" && closeUp != std::end(CloseUps);
    if (TBOrbit::Skip) {
        FocusTimer = 0;
        GlideTo(Owner(), *closeUp);
    }
    TBOrbit::SmoothTransitionBack = FocusTimer < ReturnSeconds;
}

}  // namespace kestrune
