#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"

// What sounds are made with. Everything here treats a signal as a ring, whose end runs into its beginning: a tail or
// an echo that passes the end comes out at the start, so loops have no seam.
namespace kestrune::Synth {

using Samples = std::vector<float>;

inline constexpr float Rate = AudioClip::SampleRate;
inline constexpr double Turn = 2 * std::numbers::pi;

size_t SampleCount(double seconds);

/// `wave(t)` at each sample, in order; t is in seconds.
template <class Wave>
Samples Render(double seconds, Wave&& wave) {
    Samples samples(SampleCount(seconds));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(wave(i / double{Rate}));
    return samples;
}

/// White noise in -1..1. Sounds are made on worker threads and must not move the game's own generator.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 0x9e3779b1u | 1) {}

    float operator()() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<std::int32_t>(state_)) / 0x1p31f;
    }

private:
    std::uint32_t state_;
};

/// A two-pole state-variable filter.
class Filter {
public:
    enum Pass { Low, Band, High };

    Filter(Pass pass, float hertz, float resonance = 0.7f) : pass_(pass), damping_(1 / resonance) { Tune(hertz); }

    void Tune(float hertz);
    float operator()(float input);

private:
    Pass pass_;
    float damping_, gain_ = 0, band_ = 0, low_ = 0;
};

/// The signal after `process`, a function with memory, which first goes round once to settle.
template <class Process>
Samples Through(Samples signal, Process process) {
    for (const float sample : signal) process(sample);
    for (float& sample : signal) sample = process(sample);
    return signal;
}

/// Adds `sound` to `ring`, beginning at `seconds`.
void Mix(Samples& ring, const Samples& sound, float gain = 1, double seconds = 0);

/// Scaled to this root mean square.
Samples AtLevel(Samples signal, float level);

/// Soft clipping, of a signal that is first brought to the level `drive`.
Samples Overdriven(Samples signal, float drive);

/// Noise around one pitch, at level 1.
Samples Hiss(double seconds, float hertz, float resonance, std::uint32_t seed);

/// A slow random movement at level 1, with no changes much faster than `hertz`.
Samples Wander(double seconds, float hertz, std::uint32_t seed);

/// The count of cycles that have passed at each sample, for a frequency at each sample. The frequencies are bent
/// slightly, so that the ring holds a whole number of cycles.
std::vector<double> Cycles(const Samples& hertz);

/// The reverberation alone, of a room that rings for `seconds`. Each `variant` scatters differently.
Samples Reverberation(const Samples& dry, float seconds, int variant = 0);

/// Ready to be played: with no offset, at about this root mean square, and with its peaks rounded off below full scale.
Samples Mastered(Samples signal, float level);

/// For a sound that is played once: it begins and ends in silence.
Samples Faded(Samples signal, double inSeconds, double outSeconds);

}  // namespace kestrune::Synth
