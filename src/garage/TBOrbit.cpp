/*
 * Moves the camera round its target as the fingers ask. The gesture handlers change only the ideal
 * view. Apply runs late in each frame, glides the live view towards the ideal one and places the
 * camera, nearer if something stands in between. Static flags, which menu pages set, choose where
 * a drag counts, which target is looked at and whether the camera moves at all.
 */
#include "garage/TBOrbit.h"

#include <algorithm>

#include "garage/scene/Glide.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace kestrune {
namespace {

/// Seconds after a two-finger gesture, so that lifting one finger first does not turn the car.
constexpr float DragPause = 0.25f;
constexpr float ReturnRate = 10;
constexpr float WallClearance = 0.1f;  ///< metres

/// Beside the panels of a shop page and above its bar. The position is from the bottom left.
bool IsInDragZone(Vec2 position) {
    // The limits are shares of the screen. At 1000 by 600 pixels, a left and bottom of 0.25 accept
    // x from 250 to 750 and y from 150 up.
    const auto within = [=](float left, float bottom) {
        const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
        return position.x >= left * width && position.x <= 0.75f * width && position.y >= bottom * height;
    };
    if (TBOrbit::FullScreen) return true;
    if (TBOrbit::GraphicsMenu) return within(0.325f, 0.4f);
    return TBOrbit::MainMenu || within(0.25f, 0.25f);
}

}  // namespace

// Folds one full turn at most, then clamps. With limits of -20 and 80, 370 becomes 10 and not 80.
// The minimum must not exceed the maximum.
float TBOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void TBOrbit::SetIdealDistance(float distance) { ideal_.distance = std::clamp(distance, minDistance, maxDistance); }

void TBOrbit::SetIdealYaw(float yaw) { ideal_.yaw = clampYawAngle ? ClampAngle(yaw, minYaw, maxYaw) : yaw; }

void TBOrbit::SetIdealPitch(float pitch) {
    ideal_.pitch = clampPitchAngle ? ClampAngle(pitch, minPitch, maxPitch) : pitch;
}

void TBOrbit::OnStart() {
    const Vec3 angles = Owner().Euler();
    // The live view takes the angles and distance as they are, while the setters clamp the ideal
    // ones, so a start outside the limits is brought into them.
    live_ = {.distance = initialDistance, .yaw = angles.y, .pitch = angles.x};
    SetIdealDistance(live_.distance);
    SetIdealYaw(live_.yaw);
    SetIdealPitch(live_.pitch);
    Apply();
}

bool TBOrbit::StartedOnTarget(const DragGesture& drag) {
    // The ray is cast only when the drag starts. Later events reuse its result, so the finger may
    // leave the car without ending the turn.
    if (!drag.started) return dragged_ == target;
    if (target && !target->Get<Collider>()) {
        Log::Warning("The target object has no collider set. OnlyRotateWhenDragStartsOnObject won't work.");
        // This also returns false, so the present event turns nothing. From the next one on, the
        // option is off.
        return OnlyRotateWhenDragStartsOnObject = false;
    }
    const Camera& camera = *Owner().Get<Camera>();
    const Ray ray = camera.RayThrough(drag.position, Vec2(Screen::Width(), Screen::Height()));
    const auto hit = Physics::CastRay(ray.origin, ray.direction, camera.farClip);
    dragged_ = hit ? hit->object : nullptr;
    return dragged_ == target;
}

void TBOrbit::OnDrag(const DragGesture& drag) {
    // The zone is tested at each event, so turning stops while the finger is outside it.
    if (Skip || !IsInDragZone(drag.position)) return;
    // This comes before the test of the pause, so that the object under the finger is recorded
    // even if the drag starts during the pause.
    if (OnlyRotateWhenDragStartsOnObject && !StartedOnTarget(drag)) return;
    if (Time::Now() < nextDragTime || !target) return;
    // Adding to the ideal angle keeps the full travel even while the camera lags behind. At a
    // sensitivity of 45, 2 centimetres make 90 degrees.
    SetIdealYaw(ideal_.yaw + Screen::ToCentimetres(drag.delta.x) * yawSensitivity);
    SetIdealPitch(ideal_.pitch - Screen::ToCentimetres(drag.delta.y) * pitchSensitivity);
}

void TBOrbit::OnPinch(float gapChange) {
    if (!allowPinchZoom) return;
    SetIdealDistance(ideal_.distance - Screen::ToCentimetres(gapChange) * pinchZoomSensitivity);
    nextDragTime = Time::Now() + DragPause;
}

void TBOrbit::OnTwoFingerDrag(const DragGesture& drag) {
    if (!allowPanning) return;
    const Vec3 travel =
        Owner().Right() * Screen::ToCentimetres(drag.delta.x) + Owner().Up() * Screen::ToCentimetres(drag.delta.y);
    ideal_.pan += travel * (invertPanningDirections ? panningSensitivity : -panningSensitivity);
    nextDragTime = Time::Now() + DragPause;
}

void TBOrbit::Apply() {
    if (Skip) return;
    const auto share = [](bool smooth, float rate) { return smooth ? GlideShare(rate) : 1; };
    live_.distance = Lerp(live_.distance, ideal_.distance, share(smoothMotion, smoothZoomSpeed));
    // Yaw is blended as a plain number, so a long swipe keeps its direction: from 0 to 270 it
    // turns the whole 270 degrees, where LerpAngle would go back by 90.
    live_.yaw = Lerp(live_.yaw, ideal_.yaw, share(smoothMotion, smoothOrbitSpeed));
    live_.pitch = LerpAngle(live_.pitch, ideal_.pitch, share(smoothMotion, smoothOrbitSpeed));
    live_.pan = Lerp(live_.pan, ideal_.pan, share(smoothPanning, smoothPanningSpeed));

    Object& camera = Owner();
    // A share of 1 puts the camera right on the orbit. A smaller one moves it part of the way from
    // where it is now.
    const float back = share(SmoothTransitionBack, ReturnRate);
    camera.SetRotation(Slerp(camera.Rotation(), FromEuler(live_.pitch, live_.yaw, 0), back));
    const Vec3 lookAt = (GraphicsMenu ? target2 : target)->Position() + live_.pan;
    float reach = live_.distance;
    // The ray runs from the target back towards the camera. It uses the new forward direction, so
    // the rotation has to be set first.
    if (const auto hit = Physics::CastRay(lookAt, -camera.Forward(), reach, collisionLayerMask)) {
        // The ideal distance stays, so the camera glides out again from here once the way is
        // clear. For a hit at 4 metres the live distance is 4 and the camera aims for 3.9.
        live_.distance = hit->distance;
        reach = hit->distance - WallClearance;
    }
    camera.SetPosition(Lerp(camera.Position(), lookAt - camera.Forward() * reach, back));
}

}  // namespace kestrune
