#include "platform/audio/AudioSource.h"

#include "platform/scene/Math.h"
#include "platform/scene/Time.h"

namespace kestrune {

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0 : Clamp01(volume); }

void AudioSource::Play() {
    if (playing_) seconds_ = 0;
    playing_ = clip != nullptr;
    ++jumps_;
}

void AudioSource::Stop() {
    playing_ = false;
    seconds_ = 0;
}

void AudioSource::SetSeconds(float seconds) {
    seconds_ = seconds > 0 ? seconds : 0;
    ++jumps_;
}

void AudioSource::OnSwitchOn() {
    if (playOnWake) Play();
}

void AudioSource::OnLateFrame() {
    if (!IsPlaying() || AudioListener::Paused) return;
    if (pitch > 0) seconds_ += Time::UnscaledDelta() * pitch;
    if (seconds_ < clip->length) return;
    if (loop && clip->length > 0)
        seconds_ = std::fmod(seconds_, clip->length);
    else
        Stop();
}

}  // namespace kestrune
