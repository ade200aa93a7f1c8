#include "content/sounds/V8.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrune::Synth {
namespace {

constexpr int Cylinders = 8;
constexpr float SoundSpeed = 480;  ///< m/s, in hot gas
constexpr float BlowerOrder = 13;  ///< pulses of its whine to a turn of the crank

/// In firing order. A cross-plane crank feeds the two banks unevenly, which is what makes a V8 burble.
constexpr std::array<int, Cylinders> BankOf = {0, 1, 1, 0, 1, 0, 0, 1};
constexpr std::array<float, Cylinders> Unevenness = {0.9f, -0.5f, 0.3f, -1, 0.6f, 0.1f, -0.7f, 0.3f};

/// The gas that leaves one exhaust valve. The pulses of a fast engine are shorter.
Samples Pulse(const V8& engine, float rpm, Noise& noise) {
    const double width = std::min(0.0011, 2.4 / rpm);
    return Render(width * 16, [&](double t) {
        const double age = t / width;
        return age * std::exp(1 - age) + engine.rasp * noise() * std::min(age, 1.0) * std::exp(-age / 3);
    });
}

/// A pipe's open end sends each pulse back upside down.
Samples Piped(const Samples& pulses, float metres) {
    constexpr int Bounces = 5;
    Samples sound = pulses, echo = pulses;
    for (int bounce = 1; bounce <= Bounces; ++bounce) {
        echo = Through(std::move(echo), Filter(Filter::Low, 2200, 0.5f));
        Mix(sound, echo, std::pow(-0.5f, static_cast<float>(bounce)), bounce * 2 * metres / SoundSpeed);
    }
    return sound;
}

std::array<Samples, 2> FireBanks(const V8& engine, const Samples& rpm, const std::function<Running(double)>& running) {
    Samples cycleHertz = rpm;
    for (float& value : cycleHertz) value /= 120;  // every cylinder fires once in two turns
    const std::vector<double> cycles = Cycles(cycleHertz);
    std::array banks{Samples(rpm.size()), Samples(rpm.size())};
    Noise noise(8);
    int firing = 0;
    for (size_t i = 0; i < rpm.size(); ++i) {
        if (cycles[i] * Cylinders < firing) continue;
        const int cylinder = firing++ % Cylinders;
        const double now = i / double{Rate}, late = (1 + noise()) * engine.lope * 2 / rpm[i];
        const float strength = std::max(0.05f, 1 + engine.lope * (Unevenness[cylinder] + 0.9f * noise()));
        Mix(banks[BankOf[cylinder]], Pulse(engine, rpm[i], noise), strength * running(now).load, now + late);
    }
    return banks;
}

}  // namespace

Samples V8::Run(double seconds, const std::function<Running(double)>& running) const {
    const Samples drift = Wander(seconds, 5, 3);
    const double hunts = std::round(huntHertz * seconds);
    Samples rpm =
        Render(seconds, [&](double t) { return running(t).rpm * (1 + 0.16 * std::sin(Turn * hunts * t / seconds)); });
    for (size_t i = 0; i < rpm.size(); ++i) rpm[i] *= 1 + 0.03f * lope * drift[i];

    const auto [nearBank, farBank] = FireBanks(*this, rpm, running);
    Samples sound = Piped(nearBank, pipe);
    Mix(sound, Piped(farBank, pipe * 1.17f), 0.6f, 0.0007);
    sound = Through(std::move(sound), Filter(Filter::High, 115, 0.6f));
    // Small speakers have no bass, and hear an engine by the ring of its collectors.
    for (const float ring : {620.f, 1700.f})
        Mix(sound, Through(sound, Filter(Filter::Band, ring / std::sqrt(pipe), 2.2f)), 2);
    sound = AtLevel(Through(Overdriven(std::move(sound), drive), Filter(Filter::Low, muffler)), 1);

    if (blower > 0) {
        for (float& value : rpm) value *= BlowerOrder / 60;
        Mix(sound, Whine(rpm, 0.6f), blower);
    }
    return sound;
}

Samples V8::Run(double seconds, float rpm) const {
    return Run(seconds, [rpm](double) { return Running{rpm}; });
}

Samples Whine(const Samples& hertz, float overtones) {
    const std::vector<double> cycles = Cycles(hertz);
    Samples tone(hertz.size());
    for (size_t i = 0; i < tone.size(); ++i) {
        const double angle = Turn * cycles[i];
        tone[i] =
            static_cast<float>(std::sin(angle) + overtones * (std::sin(2 * angle) + overtones * std::sin(3 * angle)));
    }
    return AtLevel(std::move(tone), 1);
}

}  // namespace kestrune::Synth
