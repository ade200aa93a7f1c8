/*
 * The tools with which sounds are shaped: filters, noise, levels, echo rooms, distortion and
 * fades. Most take a signal by value and return the changed one, so that calls can be nested. Mix
 * instead adds to a buffer that it treats as a ring, which lets a looped piece carry its tails
 * over.
 */
#include "content/sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrune::Synth {
namespace {

/// Keeps a dying filter out of the subnormal numbers, which are very slow.
constexpr float Floor = 1e-18f;

/// A delay that feeds itself, a little duller each time round.
auto Comb(float delaySeconds, float feedback) {
    return [line = Samples(SampleCount(delaySeconds)), at = size_t{0}, dull = 0.f, feedback](float input) mutable {
        // The oldest sample is read before its place is overwritten, so the delay is the full
        // length of the line, which must be at least one sample.
        const float output = line[at];
        dull += 0.55f * (output - dull);
        line[at] = input + feedback * dull + Floor;
        if (++at == line.size()) at = 0;
        return output;
    };
}

}  // namespace

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * Rate)); }

// The tangent grows without bound towards half of Rate, so the frequency is held at 0.45 of it.
void Filter::Tune(float hertz) { gain_ = std::tan(static_cast<float>(Turn) / 2 * std::min(hertz / Rate, 0.45f)); }

float Filter::operator()(float input) {
    const float high = (input + Floor - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const float band = gain_ * high + band_, low = gain_ * band + low_;
    band_ = gain_ * high + band + Floor;
    low_ = gain_ * band + low;
    // The band output is scaled by the damping, so that its peak stays at 1 whatever the
    // resonance.
    return pass_ == Low ? low : pass_ == Band ? band * damping_ : high;
}

void Mix(Samples& ring, const Samples& sound, float gain, double seconds) {
    size_t at = SampleCount(seconds) % ring.size();
    for (const float sample : sound) {
        ring[at] += gain * sample;
        if (++at == ring.size()) at = 0;
    }
}

Samples AtLevel(Samples signal, float level) {
    const double energy = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    // Silence, or an empty signal, has no energy and gets a gain of 0 in place of a division by
    // zero.
    const float gain = energy > 0 ? level / static_cast<float>(std::sqrt(energy / signal.size())) : 0;
    for (float& sample : signal) sample *= gain;
    return signal;
}

Samples Overdriven(Samples signal, float drive) {
    signal = AtLevel(std::move(signal), drive);
    for (float& sample : signal) sample /= std::sqrt(1 + sample * sample);
    return signal;
}

Samples Hiss(double seconds, float hertz, float resonance, std::uint32_t seed) {
    Noise noise(seed);
    return AtLevel(Through(Render(seconds, [&](double) { return noise(); }), Filter(Filter::Band, hertz, resonance)),
                   1);
}

Samples Wander(double seconds, float hertz, std::uint32_t seed) {
    return AtLevel(Through(Hiss(seconds, hertz / 2, 0.7f, seed), Filter(Filter::Low, hertz)), 1);
}

std::vector<double> Cycles(const Samples& hertz) {
    std::vector<double> cycles(hertz.size());
    std::exclusive_scan(hertz.begin(), hertz.end(), cycles.begin(), 0.0);
    // Scaling makes the total a whole number of cycles, so the wave meets itself when looped: a
    // sum of 10.4 cycles becomes 10, and the pitch drops by about 4 %. The input must not be
    // empty.
    const double sum = cycles.back() + hertz.back(), scale = std::round(sum / Rate) / sum;
    for (double& count : cycles) count *= scale;
    return cycles;
}

Samples Reverberation(const Samples& dry, float seconds, int variant) {
    constexpr float Delays[] = {0.0253f, 0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f};
    const Samples sent = Through(dry, Filter(Filter::High, 180));
    Samples wet(dry.size());
    float sign = 1;
    for (const float shortest : Delays) {
        const float delay = shortest * (1 + 0.043f * variant);
        // The feedback is chosen so that an echo falls to a thousandth after `seconds`: a delay of
        // 0.0253 s in a room of 1.5 s gives about 0.89. The signs alternate so that the combs do
        // not simply add up, and the variant stretches the delays to make the two sides differ.
        Mix(wet, Through(sent, Comb(delay, std::pow(0.001f, delay / seconds))), 0.25f * (sign = -sign));
    }
    return wet;
}

Samples Mastered(Samples signal, float level) {
    constexpr float Ceiling = 0.92f;
    const auto mean = static_cast<float>(std::accumulate(signal.begin(), signal.end(), 0.0) / signal.size());
    // The offset goes first, because the distortion would bend an off-centre wave unevenly.
    for (float& sample : signal) sample -= mean;
    // Overdriven keeps each sample below 1, so the scaling that follows holds the peaks under
    // Ceiling. Dividing the level by Ceiling makes up for that scaling.
    signal = Overdriven(std::move(signal), level / Ceiling);
    for (float& sample : signal) sample *= Ceiling;
    return signal;
}

Samples Faded(Samples signal, double inSeconds, double outSeconds) {
    const auto fade = [&](auto edge, double seconds) {
        const size_t count = std::min(SampleCount(seconds), signal.size());
        for (size_t i = 0; i < count; ++i) edge[i] *= static_cast<float>(i) / count;
    };
    fade(signal.begin(), inSeconds);
    // The reverse iterator runs the same ramp from the last sample inwards. In a signal shorter
    // than both fades together they overlap and multiply.
    fade(signal.rbegin(), outSeconds);
    return signal;
}

}  // namespace kestrune::Synth
