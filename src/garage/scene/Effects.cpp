/*
 * Animates the workshop's lamps and plays the dealership's ambience, a small step on each frame.
 * Sirens and the flare share a cycle timer, while the welding light runs on random countdowns. The
 * room lights follow the paint colour in PaintCar, and the sounds follow the screen and condition
 * held in Memory and MainMenu.
 */
#include "garage/scene/Effects.h"

#include <cmath>

#include "core/Memory.h"
#include "core/ScreenNames.h"
#include "mainmenu/MainMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "shop/paint/PaintCar.h"

namespace kestrune {
namespace {

/// False on the frame that ends the cycle, when nothing is switched.
bool Advance(float& timer, float cycleSeconds) {
    // The overrun is dropped: in a cycle of 1 second, 0.98 plus 0.05 ends it and the next starts
    // from 0.
    timer += Time::Delta();
    if (timer <= cycleSeconds) return true;
    timer = 0;
    return false;
}

Handle<AudioSource> AddAmbience(Object& owner, const std::string& name) {
    AudioSource& source = owner.AddChild(name).Add<AudioSource>();
    source.clip = Resources::TryLoad<AudioClip>("Sound/" + name);
    source.positional = false;
    source.loop = true;
    return &source;
}

// Made to be called on each frame: a clip that is already running is left alone.
void KeepPlaying(AudioSource& source, bool wanted) {
    if (!wanted)
        source.Stop();
    else if (!source.IsPlaying())
        source.Play();
}

}  // namespace

void Sirens::OnFrame() {
    constexpr std::pair<const char*, int> BeatOfLamp[] = {{"Red1", 1},  {"Red2", 1},  {"Blue1", 2},
                                                          {"Blue4", 2}, {"Blue2", 3}, {"Blue3", 3}};
    constexpr float BeatSeconds = 0.25f;
    if (!Advance(flashTimer_, 4 * BeatSeconds)) return;
    // Rounding up numbers the beats from 1: at 0.3 seconds, 0.3 / 0.25 = 1.2 gives beat 2. No lamp
    // has beat 4, which makes the pause.
    const int beat = static_cast<int>(std::ceil(flashTimer_ / BeatSeconds));
    for (const auto& [lamp, lit] : BeatOfLamp) Owner().Find(lamp)->Get<Light>()->SetEnabled(beat == lit);
}

void FlashingLights::OnFrame() {
    // The frame that ends the cycle leaves the flare as it was, so it stays lit until the next
    // one.
    if (Advance(flashTimer_, 2)) Owner().Get<Flare>()->brightness = flashTimer_ > 1 ? 1 : 0;
}

void SpinnigLightControler::OnFrame() {
    constexpr float SpinRate = 300;  // degrees a second
    Owner().Rotate({0, SpinRate * Time::Delta(), 0});
}

void WeldingLights::OnFrame() {
    const auto between = [this](float low, float high) { return std::uniform_real_distribution(low, high)(chance_); };
    const float brightness = between(2, 4);
    // Both countdowns are drawn anew when flashOff_ runs out, whatever is left of flashOn_.
    if (flashOff_ <= 0) {
        flashOff_ = between(0.75f, 2.5f);
        flashOn_ = between(2, 5.5f);
    }
    flashOff_ -= Time::Delta();
    flashOn_ -= Time::Delta();
    // With 2.5 and 2 drawn, the flicker starts after 1 second, when flashOn_ reaches 1, and lasts
    // until 2.5. Between bursts the light holds its last brightness.
    if (flashOff_ <= 0.5f || flashOn_ <= 1) Owner().Get<Light>()->intensity = brightness;
}

void GarageLight::OnFrame() {
    constexpr float Intensity = 1.12f, Dimming = 0.27f;
    const float r = PaintCar::ColorRed, g = PaintCar::ColorGreen, b = PaintCar::ColorBlue;
    // The weights add up to 1 and favour green. With channels from 0 to 1, white gives 1 and an
    // intensity of 0.85, and black leaves the full 1.12.
    const float brightness = std::sqrt(0.241f * r * r + 0.691f * g * g + 0.068f * b * b);
    for (const Handle<Light>& light : Owner().GetAllBelow<Light>()) light->intensity = Intensity - brightness * Dimming;
}

void GarageSounds::OnWake() {
    GarageRestored = AddAmbience(Owner(), "GarageRestored");
    GarageTurnKey = AddAmbience(Owner(), "GarageTurnKey");
}

void GarageSounds::OnFrame() {
    // The condition can match one of the two names at most, so the clips do not overlap; "Builder"
    // is silent.
    const bool heard = Memory::MusicChoice != 0 && IsDealershipScreen(Memory::GameScreen);
    KeepPlaying(*GarageRestored, heard && MainMenu::Condition == "Restored");
    KeepPlaying(*GarageTurnKey, heard && MainMenu::Condition == "Turn Key");
}

}  // namespace kestrune
