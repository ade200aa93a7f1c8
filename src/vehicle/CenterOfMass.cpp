/*
 * Shifts the rigid body's centre of mass by an offset kept in the build's digits, and lets the
 * player set that offset by pointing at the car. The body's own centre is stored at the start, and
 * each frame the offset is added to it afresh. On the tuning page the marker is then placed at the
 * result, and only after that is the pointer read, so a new offset reaches the body in the next
 * frame. A change is written back to the build, from which the editor reads the offset again in
 * the garage.
 */
#include "vehicle/CenterOfMass.h"

#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/gui/GuiSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Model.h"
#include "platform/scene/Time.h"
#include "store/GoldMenu.h"
#include "vehicle/CarResources.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {
namespace {

constexpr float Reach = 1, Height = 0.5f;  // m that the centre can be moved either way

// The digits are hundredths of a metre above -2.
float OffsetOf(int digits) { return digits / 100.f - 2; }
// An offset of 0 becomes 200, and -0.5 becomes 150. Rounding matters, as a float just below a
// whole number would otherwise lose a hundredth.
int DigitsOf(float offset) { return RoundToInt((offset + 2) * 100); }

// Only height (y) and length (z) are stored; the sideways part of the offset is dropped.
std::string WithOffset(std::string_view build, Vec3 offset) {
    return Build::CenterOfGravitySecond.With(Build::CenterOfGravityFirst.With(build, DigitsOf(offset.y)),
                                             DigitsOf(offset.z));
}

/// A finger drags; a mouse clicks. The options panel reaches into the marker's range.
std::optional<Vec2> PointerPixel() {
    const auto touches = Input::Touches();
    const Touch::Phase wanted = Device::IsPhone() ? Touch::Phase::Moved : Touch::Phase::Began;
    if (touches.empty() || touches.front().phase != wanted) return std::nullopt;
    // A press on a button must not move the marker behind it.
    if (GuiSystem::IsOnButton(touches.front().GuiPosition())) return std::nullopt;
    return touches.front().position;
}

void LookFromTheSide(Camera& camera, float z) {
    constexpr float EyeLevel =
        0.45f;  // m; any higher, and the bottom bar hides the wheels and the marker's lowest places
    camera.orthographic = true;
    camera.orthographicSize = 2;
    camera.Owner().SetPose({{z - 5.5f, EyeLevel, 0}, LookRotation(Axis::Right)});
}

}  // namespace

std::string WithCenterOfGravitySet(std::string_view build) {
    // Zero digits would read as an offset of 2 m down and back, far outside the allowed range, so
    // they are taken to mean that nothing was set.
    const bool unset = Build::CenterOfGravity.Text(build).starts_with("00000");
    return unset ? Build::CenterOfGravity.With(build, Build::NeutralCenterOfGravity) : std::string(build);
}

Vec3 CenterOfGravityOffset(std::string_view build) {
    return {0, OffsetOf(Build::CenterOfGravityFirst.Read(build)), OffsetOf(Build::CenterOfGravitySecond.Read(build))};
}

void CenterOfMass::OnStart() {
    // Has to be read before the first frame changes it, or the offset would be counted twice.
    centerOfMass_ = Owner().Get<RigidBody>()->centerOfMass;
    if (const std::string build = WithCenterOfGravitySet(Memory::VehicleID); build != Memory::VehicleID) {
        Memory::SetExtendedVehicleID(build, Memory::VehicleExtendedID);
    }
}

void CenterOfMass::OnFrame() {
    if (InGarage()) {
        const Vec3 at = Owner().Position();
        // Covers a share of the remaining way each frame, so the car glides to the middle; its
        // height is kept.
        Owner().SetPosition(Lerp(at, {0, at.y, 0}, Time::Delta()));
    }
    if (Memory::GameScreen == "TuneTune") {
        ShowEditor();
    } else {
        if (const Handle<Camera> camera = Camera::Main()) camera->orthographic = false;
        Remove(marker_);
    }

    RigidBody& body = *Owner().Get<RigidBody>();
    // Set from the stored centre rather than added to the current one, so the offset does not pile
    // up from frame to frame.
    body.centerOfMass = centerOfMass_ + centerOfMassOffset;
    if (!marker_) return;
    marker_->SetPosition(body.WorldCenterOfMass());
    FollowPointer();
}

void CenterOfMass::OnDestroy() {
    if (marker_) marker_->Destroy();
}

void CenterOfMass::ShowEditor() {
    // The model is tried first, so a missing one is logged and the page goes on without a marker.
    if (!marker_ && LoadForCar<Model>("CoG")) marker_ = Instantiate("CoG", Owner().WorldPose());
    if (Build::ProTune.Read(Memory::VehicleID) == 0) return;
    // Aims by the body's own centre without the offset, so the view stays put while the marker is
    // moved.
    if (const Handle<Camera> camera = Camera::Main()) LookFromTheSide(*camera, Owner().PointToWorld(centerOfMass_).z);
    // The side view pulls the car to the middle of its picture, on top of the garage's own pull.
    const Vec3 at = Owner().Position();
    Owner().SetPosition(Lerp(at, {at.x, at.y, 0}, Time::Delta()));
    if (InGarage()) centerOfMassOffset = CenterOfGravityOffset(Memory::VehicleID);
}

void CenterOfMass::FollowPointer() {
    const std::optional<Vec2> pixel = PointerPixel();
    const Handle<Camera> camera = Camera::Main();
    if (!pixel || !camera) return;
    const Ray ray = camera->RayThrough(*pixel, Vec2(Screen::Width(), Screen::Height()));
    // The pointer's ray is cut with the upright plane through the car that faces the side camera,
    // which turns a pixel into a height and a length.
    const std::optional<Vec3> hit = ray.HitPlane(Owner().Position(), -Axis::Right);
    if (!hit) return;
    const Vec3 offset = Owner().PointToLocal(*hit) - centerOfMass_;
    // A point out of range is ignored, not pulled to the edge. This also keeps the digits between
    // 150 and 250 for height and between 100 and 300 for length.
    if (std::abs(offset.y) >= Height || std::abs(offset.z) >= Reach) return;

    Vehicle& car = *Owner().Get<Vehicle>();
    Memory::SetExtendedVehicleID(WithOffset(Memory::VehicleID, offset), Memory::VehicleExtendedID);
    // The car holds a build of its own beside the one in Memory, and both need the new offset.
    car.SetExtendedVehicleID(WithOffset(car.VehicleID, offset), car.VehicleExtendedID);
    centerOfMassOffset = {0, offset.y, offset.z};
    GoldMenu::UpdateVehicle(Memory::CarIndex);
}

}  // namespace kestrune
