/*
 * Moves the main camera once per late frame, after setting its viewport for live play or replay.
 * Live play picks a view by Memory::CameraView, a replay by Memory::ReplayCamera, and both share
 * several of the same view methods. Most views ease from the camera's present pose or field of
 * view, so the camera itself carries state from frame to frame. The trackside view also depends on
 * the static Stage, which every replay frame advances through NextStage whichever camera is shown.
 */
#include "race/scene/CarCamera.h"

#include <cmath>

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "platform/gui/Gui.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "race/scene/CameraView.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/VirtualTree.h"

namespace kestrune {
namespace {

constexpr Rect WholeScreen{0, 0, 1, 1};
// Leaves 0.08 of the screen free on the left and 0.26 on the right.
constexpr Rect Television{0.08f, 0, 0.66f, 1};
constexpr float Settled = 5;
constexpr float FastSpeed = 70;  ///< at which the view is widest

namespace ReplayStage {
enum : int { RollingUp, Staged, Waiting, Launched, FirstHalf, Finish, ShutDown, TurnOff };
}

/// Where the trackside camera stands in each stage, for a car in the left lane.
struct Station {
    Vec3 onStrip;
    Vec3 onStreet;
    float glide;  ///< share of the way covered in a second; 0 cuts
};

// One row for each ReplayStage, in the same order, since Stage is the index. A new stage needs a
// row at the same place.
const Station Stations[] = {
    {{-4.4f, 3.1f, -17.6f}, {-4.4f, 3.1f, -17.6f}, 0},
    {{0, 1.6f, 16.9f}, {0, 1.6f, 16.9f}, 0},
    {{-7.2f, 0.85f, -1.5f}, {-7.2f, 1.5f, -2.5f}, 1 / 1.5f},  // z counts from the car
    {{-10, 6, -8}, {-8, 6, -8}, 1 / 1.5f},
    {{0, 1.8f, 108.28f}, {0, 1.8f, 108.28f}, 5},
    {{0, 4.35f, 400}, {0, 4.35f, 400}, 5},
    {{15, 4.35f, 630}, {10, 4.35f, 630}, 5},
    {{15, 4.35f, 630}, {15, 4.35f, 630}, 5},
};

bool OnStrip() { return Scenes::Current() == SceneName::FirstStrip || Scenes::Current() == SceneName::SecondStrip; }

void Place(Camera& camera, Vec3 position, Vec3 aim) {
    camera.Owner().SetPosition(position);
    camera.Owner().LookAt(aim);
}

void WidenWithSpeed(Camera& camera, float speed) {
    // The inner Lerp gives the wanted angle, for example 82.5 at speed 35. The outer one covers
    // only a share of the way each frame, so the view widens gradually.
    camera.fieldOfView = Lerp(camera.fieldOfView, Lerp(55, 110, speed / FastSpeed), Time::Delta());
}

void WatchBothLanes(Camera& camera) {
    camera.fieldOfView = 80;
    const Vec3 left = Memory::leftLanePosition;
    const Vec3 right = Memory::rightLanePosition;
    const std::optional<Vec3> position = CarCamera::WatchPosition(left, right, Memory::Lane);
    if (!position) return;

    Object& eye = camera.Owner();
    // Read before the move, because the choice below depends on where the eye was. Near x = 0 it
    // turns to the cars at once; elsewhere it turns by a share of 5 times the frame time.
    const Vec3 before = eye.Position();
    const Vec3 middle = (left + right) / 2.f;
    eye.SetPosition(*position);
    if (std::abs(before.x) < 0.05f) {
        eye.LookAt(middle);
    } else {
        eye.SetRotation(Lerp(eye.Rotation(), LookRotation(middle - before), 5 * Time::Delta()));
    }
}

void ClearTheView(Camera& camera) {
    camera.fog = false;
    camera.farClip = 10000;
    if (Scenes::Current() == SceneName::City) camera.flares = false;
}

}  // namespace

int CarCamera::NextStage(int stage, float z, float speed, bool staged, float startZ) {
    using namespace ReplayStage;
    // Until it is half a metre on from where it stood as the replay began, the car is still on its way to the line,
    // whatever stage an earlier replay got to.
    constexpr float StartMargin = 0.5f;
    // Comes before the other tests because Stage is static and may still hold the last stage of an
    // earlier replay.
    if (z < startZ + StartMargin) return RollingUp;
    if (stage == RollingUp && staged) return Staged;
    if (stage == Staged && speed < 1) return Waiting;
    if (stage == Waiting && speed > 1) return Launched;
    // Tested before the 35 mark, so that these stages do not depend on speed. A car at 300 moving
    // at 60 is in Finish, at 500 in ShutDown and from 850 in TurnOff.
    if (z >= 500) return z < 850 ? ShutDown : TurnOff;
    // A car past 35 that is no faster than 5 keeps its stage.
    if (z >= 35 && speed > 5) return z < 250 ? FirstHalf : Finish;
    return stage;
}

/// From the wall of the player's lane, near the line through both cars but never far from the player's.
std::optional<Vec3> CarCamera::WatchPosition(Vec3 left, Vec3 right, Lane lane) {
    // Equal x values would make the slope below divide by zero.
    if (left.x == right.x) return std::nullopt;
    const float wall = lane == Lane::Left ? -7.64f : 7.64f;
    const float ownZ = (lane == Lane::Left ? left : right).z;
    // Extends the line through the cars to the wall and takes its z relative to the player's car.
    // With left at x -4, z 100, right at x 4, z 92, and the player on the left, the line meets the
    // wall at 103.64, so this is 3.64. GetPoint softens that to about 2.93, and the camera stands
    // at z 102.93.
    const float toLine = left.z + (left.z - right.z) * (wall - left.x) / (left.x - right.x) - ownZ;
    return Vec3(wall, 3.62f, ownZ + std::copysign(GetPoint(1.1f, toLine, 10), toLine));
}

float CarCamera::GetPoint(float baseValue, float distanceBetweenCameraAndCar, float maximumDistance) {
    // With base 1.1 and maximum 10, a distance of 0 gives 0, 10 gives about 6.1 and 50 about 9.9.
    // The sign of the distance is lost, so WatchPosition puts it back.
    return maximumDistance * (1 - std::pow(baseValue, -std::abs(distanceBetweenCameraAndCar)));
}

void CarCamera::OnWake() {
    if (Memory::CameraView == CameraView::AugmentedReality && Scenes::Current() != SceneName::Menu) {
        Memory::ARSetup = Memory::AREnabled = true;
    }
}

void CarCamera::OnLateFrame() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !target) return;
    camera->viewport = Memory::Replay && !Memory::FullScreen ? Television : WholeScreen;
    if (Memory::Replay) {
        ShowReplayView(*camera);
    } else {
        ShowLiveView(*camera);
    }
}

void CarCamera::OnGui(Gui& gui) {
    if (!Memory::Replay || Memory::ReplayCamera != CameraView::InsideHelmet) return;
    gui.Use("GUI_Timing", 2);
    DrawHelmetFrame(gui);
}

void CarCamera::ShowLiveView(Camera& camera) {
    switch (Memory::CameraView) {
        case CameraView::CloseFollow: return CloseFollow(camera);
        case CameraView::Aerial: return Aerial(camera);
        case CameraView::InsideHelmet: return Helmet(camera);
        case CameraView::Side: return Side(camera);
        case CameraView::TopOfCar: return TopOfCar(camera);
        // With a single racer there is no second lane to watch, so the side view takes over.
        case CameraView::WatchOpponent: return Options::OnlyOneRacer() ? Side(camera) : WatchBothLanes(camera);
        default: return ClearTheView(camera);
    }
}

void CarCamera::ShowReplayView(Camera& camera) {
    const float z = target->Position().z;
    // Taken once and before NextStage, which measures the car's first half metre from it.
    if (!replayStart_) replayStart_ = z;
    Stage = NextStage(Stage, z, Velocity().z, TimingSystem::Of(Memory::Lane).staged, *replayStart_);
    switch (Memory::ReplayCamera) {
        case CameraView::CloseFollow: return Chase(camera, 7, 1);
        case CameraView::Aerial: return Aerial(camera);
        case CameraView::InsideHelmet: return Helmet(camera);
        case CameraView::Side: return Side(camera);
        case CameraView::Trackside: return Trackside(camera);
        default: return;  // The replay's camera button keeps it from 1 to 5.
    }
}

void CarCamera::CloseFollow(Camera& camera) {
    const float dt = Time::Delta();
    // Grows by half a unit a second, so it takes ten seconds to reach 5 unless the car moves off
    // first.
    if (moveIn_ < Settled) moveIn_ += 0.5f * dt;
    WidenWithSpeed(camera, glm::length(Velocity()));
    // The yaw follows quickly while the camera moves in and ten times more slowly once it has
    // settled.
    const float yaw = LerpAngle(camera.Owner().Euler().y, target->Euler().y, moveIn_ < Settled ? 10 * dt : dt);
    if (Velocity().z > 1) moveIn_ = Settled;

    const Vec3 behind = target->Position() + FromEuler(0, yaw, 0) * Vec3(0, 2, -7);
    // The share grows with moveIn_ and reaches the whole way at 3, after six seconds at rest, so
    // the camera glides in from where it stood.
    Place(camera, Lerp(camera.Owner().Position(), behind, moveIn_ / 3), AimPoint());
}

void CarCamera::Chase(Camera& camera, float behind, float above) const {
    WidenWithSpeed(camera, glm::length(Velocity()));
    Place(camera, AimPoint() + Vec3(0, above, -behind), AimPoint());
}

// Sinks from 7 above the aim point at rest to 2 at speed 70; at 35 it is 4.5.
void CarCamera::Aerial(Camera& camera) const { Chase(camera, 12, Lerp(7, 2, glm::length(Velocity()) / FastSpeed)); }

void CarCamera::Helmet(Camera& camera) const {
    // Copies only the Lens part, so whatever Camera adds to it keeps its value. DriverSeatCamera
    // must be set and carry a Camera.
    static_cast<Lens&>(camera) = *DriverSeatCamera->Get<Camera>();
    camera.Owner().SetPose(DriverSeatCamera->WorldPose());
}

/// On the outer side of the lane: ahead of a slow car, and dropping back as it gathers speed.
void CarCamera::Side(Camera& camera) const {
    const float speed = glm::length(Velocity());
    // The lower limit holds up to a speed of about 12. There the aim leads the car by 3.43 and the
    // camera stands another 3.43 ahead. It draws level with the aim at a pace of one third, about
    // speed 29, and is 12 behind from 86 on.
    const float pace = std::clamp(speed / 86, 0.143f, 1.f);
    camera.fieldOfView = speed < 10 ? 55 : Lerp(camera.fieldOfView, Lerp(55, 80, pace), Time::Delta());
    const Vec3 aim = AimPoint() + Vec3(0, 0, 4 * (1 - pace));
    const float outwards = (Owner().Position().x > 0 ? 1 : -1) * (OnStrip() ? Lerp(2, 4, pace) : 2);
    Place(camera, aim + Vec3(outwards, 2, Lerp(6, -12, pace)), aim);
}

void CarCamera::TopOfCar(Camera& camera) const {
    const Object& car = Owner();
    camera.fieldOfView = 65;
    Place(camera, car.Position() + car.Up() * 2.f + car.Forward(), car.Position() + car.Forward() * 5.f);
}

void CarCamera::Trackside(Camera& camera) const {
    if (!SceneName::IsTimed(Scenes::Current())) return;
    camera.fieldOfView = 50;
    // It turns from where it stood, and moves afterwards.
    camera.Owner().LookAt(AimPoint());
    const Station& station = Stations[Stage];
    const Vec3 eye = camera.Owner().Position();
    const float carZ = target->Position().z;
    Vec3 goal = OnStrip() ? station.onStrip : station.onStreet;
    if (Memory::Lane != Lane::Left) goal.x = -goal.x;
    // Comes after the mirroring, so that holding still keeps the eye's real x. The camera glides
    // back towards the car until it is no more than 2.5 ahead of it, then stays.
    if (Stage == ReplayStage::Waiting) goal = eye.z > carZ + 2.5f ? goal + Vec3(0, 0, carZ) : eye;
    camera.Owner().SetPosition(station.glide == 0 ? goal : Lerp(eye, goal, station.glide * Time::Delta()));
}

Vec3 CarCamera::AimPoint() const { return target->Position() + Vec3(0, height, 0); }

Vec3 CarCamera::Velocity() const { return target->GetAbove<RigidBody>()->velocity; }

}  // namespace kestrune
