#pragma once

#include <memory>
#include <span>

#include "platform/scene/Math.h"

namespace kestrune {

/// Makes the playing `AudioSource`s heard.
class AudioDevice {
public:
    /// The default sound device; without one it logs a line and stays silent.
    static std::unique_ptr<AudioDevice> Speakers();

    /// A device whose mix is fetched with `Mix`.
    static std::unique_ptr<AudioDevice> Recorder();

    AudioDevice();
    ~AudioDevice();

    /// Once a frame.
    void Update(const Pose& listener);

    /// Waits for the clips that are still being synthesised.
    void FinishLoading();

    /// The next samples of a recorder, as stereo pairs at `AudioClip::SampleRate`.
    void Mix(std::span<float> samples);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestrune
