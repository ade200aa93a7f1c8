/*
 * Flashes the two halves of a light bar in turn by showing and hiding child objects. OnFrame runs
 * the timer while the lights are enabled, and Show applies the result.
 */
#include "garage/LightBarController.h"

#include "core/Memory.h"
#include "platform/scene/Time.h"

namespace kestrune {

void LightBarController::DisableLights() {
    lightStatus = false;
    Show(false, false);
}

void LightBarController::OnStart() {
    Memory::SpecialtyLightStatus = false;
    Show(false, false);
}

void LightBarController::OnFrame() {
    constexpr float FlashSeconds = 0.2f;
    if (!lightStatus) return;
    flashTimer_ += Time::Delta();
    // The right half is lit up to 0.2 seconds and the left up to 0.4. The frame that restarts the
    // timer leaves the lamps as they were.
    if (flashTimer_ > 2 * FlashSeconds) {
        flashTimer_ = 0;
    } else {
        Show(flashTimer_ > FlashSeconds, flashTimer_ <= FlashSeconds);
    }
}

void LightBarController::Show(bool left, bool right) {
    // One object of each on and off pair is shown at a time.
    const std::pair<const char*, bool> lamps[]{
        {"LeftOnGO", left}, {"LeftOffGO", !left}, {"RightOnGO", right}, {"RightOffGO", !right}};
    for (const auto& [name, shown] : lamps) {
        if (const Handle<Object> lamp = Owner().FindBelow(name)) lamp->SetActive(shown);
    }
}

}  // namespace kestrune
