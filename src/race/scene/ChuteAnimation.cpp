/*
 * Runs the parachute's animation from deployment to the ground and draws its cords. Two flags
 * record the progress, out and then falling, and both clear when Deploy is off or a replay is
 * still short of the finish.
 */
#include "race/scene/ChuteAnimation.h"

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "platform/render/Animator.h"
#include "platform/render/Line.h"
#include "platform/scene/Scenes.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr float BillowSpeed = 50;  ///< mph

Vec3 PointOf(const Object& chute, std::string_view name) { return chute.FindBelow(name)->Position(); }

}  // namespace

void ChuteAnimation::OnFrame() {
    Animator& animator = *Owner().GetBelow<Animator>();
    if (Scenes::Current() == SceneName::Menu) return animator.Play("Garage");

    const float z = Owner().Position().z;
    if (!Deploy || (Memory::Replay && z < TimingSystem::RaceDistance)) {
        chuteOut_ = chuteFall_ = false;
        return animator.Play("Track");
    }
    if (chuteFall_) {
        // A falling chute stays in this branch until the flags clear, and its animation stops once
        // the canopy is near the ground.
        if (PointOf(Owner(), "Cord3").y < 0.1f) animator.Stop();
        return;
    }
    if (z <= 0.5f * TimingSystem::RaceDistance) return;

    const float speed = Owner().GetAbove<Vehicle>()->VehicleSpeed;
    // The exchange sets the flag as it tests it, so "Deploy" starts once. Later frames wait for
    // that clip to end before "Out", unless the car is already below 50.
    if (!std::exchange(chuteOut_, true)) {
        animator.Play("Deploy");
    } else if (speed < BillowSpeed) {
        animator.Play("Drop");
        chuteFall_ = true;
    } else if (speed > BillowSpeed && !animator.IsPlaying()) {
        animator.Play("Out", Animator::Repeat::PingPong);
    }
}

void ChuteSingle::OnStart() {
    Owner().Add<Line>(Color::Grey(0.3f), 0.02f);
    const Handle<Object> flag = Owner().FindBelow("HideFlag");
    if (flag && Scenes::Current() != SceneName::Menu) flag->SetActive(false);
}

void ChuteSingle::OnLateFrame() {
    const Object& chute = Owner();
    const Vec3 end = PointOf(chute, "Cord3");
    // The knot is kept off the ground once the canopy lies on it.
    const Vec3 knot = PointOf(chute, "Cord0") + Vec3(0, end.y < 0.2f ? 0.2f : 0, 0);
    // Returning to the knot between the ends lets one continuous line draw all four cords.
    chute.Get<Line>()->points = {
        PointOf(chute, "CordAnchor"), knot, PointOf(chute, "Cord1"), knot, PointOf(chute, "Cord2"), knot, end};
}

}  // namespace kestrune
