/*
 * Drives decorative lamps from timers that advance in `OnFrame`. The traffic light, the marquee
 * and the street's start lights add up seconds, while the camera flash counts frames. The start
 * lights also read the timing of both lanes and give up their lamps step by step as cars stage and
 * the tree runs.
 */
#include "race/scene/SceneLights.h"

#include <cmath>

#include "core/Memory.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"

namespace kestrune {
namespace {

void SwitchOffLights(const Object& holder) {
    for (const Handle<Light>& light : holder.GetAllBelow<Light>()) light->SetEnabled(false);
}

void FlashStreetLight(const LaneFixtures& lamps, const LaneTiming& timing, bool on) {
    SetLit(lamps.ambers[1], true);
    if (timing.phase <= TreePhase::FirstAmber && lamps.ambers[2]) {
        SetLit(lamps.ambers[2], on);
        lamps.ambers[2]->color = Colors::Yellow;
    }
    // Once a car has pre-staged or staged, the first amber, the red and the green are left alone,
    // so the blinking cannot overwrite them.
    if (timing.preStaged || timing.staged) return;
    if (timing.phase < TreePhase::FirstAmber || timing.phase > TreePhase::Red) {
        SetLit(lamps.ambers[0], on);
        SetLit(lamps.red, false);
    }
    if (timing.phase < TreePhase::FirstAmber) SetLit(lamps.green, false);
}

/// `beat` counts half seconds.
float MarqueeBrightness(int beat, int flare) {
    constexpr int ChaseLength = 5;
    // Beat 0 lights nothing, beats 1 to 5 light flares 0 to 4 in turn, and beats 6, 8, 10 and 12
    // flash them together.
    if (beat <= ChaseLength) return flare == beat - 1 ? 0.5f : 0;
    if (beat % 2 == 1) return 0;
    return flare < ChaseLength ? 0.5f : 0.35f;
}

}  // namespace

void TimingSystemLights::OnStart() {
    SwitchOffLights(Owner());
    for (const Handle<Flare>& flare : Owner().GetAllBelow<Flare>()) SetLit(flare, false);
    for (const char* name : {"YellowLight1A", "YellowLight1B", "RedLight1C", "RedLight1D"}) {
        if (const Handle<Object> lamp = Owner().FindBelow(name)) keptDark_.push_back(lamp->Get<Flare>());
    }
}

void TimingSystemLights::OnFrame() {
    for (const Handle<Flare>& flare : keptDark_) SetLit(flare, false);
}

void RedLight1::OnStart() { SwitchOffLights(Owner()); }

void RedLight1::OnFrame() {
    flashTimer_ += Time::Delta();
    // The amber stays for the frame in which the cycle starts again.
    if (flashTimer_ > 20) {
        flashTimer_ = 0;
        return;
    }
    // The shared limits keep exactly one lamp lit: at 8 seconds it is still the red, at 17 still
    // the green.
    SetLit(red_, flashTimer_ <= 8);
    SetLit(green_, flashTimer_ > 8 && flashTimer_ <= 17);
    SetLit(yellow_, flashTimer_ > 17);
}

void CityTimer::OnFrame() {
    if (Memory::freeRoam || !TimingSystem::instance) return;
    timer_ += Time::Delta();
    if (timer_ > 1) timer_ = 0;
    const bool on = timer_ > 0.5f;
    // The lamps are written only when the blink changes, about twice a second.
    if (std::exchange(isFlashOn_, on) == on) return;
    for (Lane lane : BothLanes)
        FlashStreetLight(TimingSystem::instance->fixtures->lanes[lane], TimingSystem::Of(lane), on);
}

void Marquee::OnFrame() {
    flashTimer_ += Time::Delta();
    if (flashTimer_ > 6.5f) {
        flashTimer_ = 0;
        return;
    }
    // Half seconds are rounded up, less one: 1.2 seconds gives 3 - 1 = 2, and the end at 6.5 gives
    // 12.
    const int beat = static_cast<int>(std::ceil(flashTimer_ * 2)) - 1;
    for (int i = 0; i < std::ssize(flares_); ++i) flares_[i]->brightness = MarqueeBrightness(beat, i);
}

void CameraFlash::OnStart() {
    originalPosition_ = Owner().Position();
    SetLit(Owner().Get<Flare>(), false);
    if (Memory::GameSubScreen == "TandT") Destroy();
}

void CameraFlash::OnFrame() {
    if (counter_ == counterMax_) {
        // The rows climb as they go outwards.
        const float row = Random::Float(0, 4);
        // One random number serves x and y, so 3 outwards is also 3 upwards. Starting from the
        // original position keeps the moves from adding up.
        Owner().SetPosition(originalPosition_ + Vec3(originalPosition_.x > 0 ? row : -row, row, Random::Int(0, 65)));
        SetLit(Owner().Get<Flare>(), true);
    } else if (counter_ > counterMax_ + 2) {
        // With a wait of 50 the flare lights at count 50, stays through 51 and 52, and goes out at
        // 53.
        SetLit(Owner().Get<Flare>(), false);
        counterMax_ = Random::Int(40, 60);
        counter_ = 0;
    }
    ++counter_;
}

}  // namespace kestrune
