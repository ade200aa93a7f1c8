#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// Plays a clip at its object's position. It keeps its place in the clip by the game's clock, so that a run behaves
/// the same with and without a sound device.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float pitch = 1;
    bool loop = false;
    bool playOnWake = false;  ///< whenever it is switched on
    bool positional = true;
    float dopplerLevel = 0.25f;
    float fullVolumeRange = 12;  ///< metres; it fades beyond

    float Volume() const { return volume_; }

    /// Clamped to 0..1.
    void SetVolume(float volume);

    /// Restarts, from the beginning or from a position set since the last stop. Does nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_ && clip; }

    float Seconds() const { return seconds_; }
    void SetSeconds(float seconds);

    /// Counts the restarts and seeks, so that the device notices them.
    unsigned Jumps() const { return jumps_; }

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { Stop(); }
    void OnLateFrame() override;

    float volume_ = 1, seconds_ = 0;
    unsigned jumps_ = 0;
    bool playing_ = false;
};

/// The player's ears.
struct AudioListener {
    /// Holds every source where it is.
    static inline bool Paused = false;
    static inline float Volume = 1;
};

}  // namespace kestrune
