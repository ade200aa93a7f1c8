/*
 * Synthesises the instruments of a band, one note at a time. Each builds oscillators, noise and
 * filters, joins them in a wave function of the time since the note began, has Render sample it
 * and rounds off the ends with Faded. Most of these parts carry state from call to call, so a wave
 * function relies on being called once per sample in order of time, and is made anew for each
 * note. Where the note's take is used, it seeds the noise, so two takes differ.
 */
#include "content/sounds/Instruments.h"

#include <algorithm>
#include <cmath>

namespace kestrune::Synth {
namespace {

/// A sawtooth whose jump is rounded over two samples, which keeps high notes free of aliases.
class Saw {
public:
    explicit Saw(double phase = 0) : phase_(phase) {}

    // Only the samples next to the jump are corrected: `after` is above zero when the phase has
    // just wrapped, `before` when it is about to. With a step of 0.1 and a phase of 0.05 the plain
    // saw gives -0.9, `after` is 0.5, and the result is -0.65. The pitch must be above zero, since
    // the step is a divisor, and below Rate, since one subtraction has to bring the phase back
    // under 1.
    float operator()(double hertz) {
        const double step = hertz / Rate;
        phase_ += step;
        if (phase_ >= 1) phase_ -= 1;
        const double after = std::max(1 - phase_ / step, 0.0), before = std::max(1 - (1 - phase_) / step, 0.0);
        return static_cast<float>(2 * phase_ - 1 + after * after - before * before);
    }

private:
    double phase_;
};

/// The pitch of a held note: it slides up into tune, and begins to shake after a moment.
double Sung(const Note& note, double t) {
    // The vibrato is nil until 0.18 s and reaches its full depth of 1.1 % at 0.43 s. The slide
    // starts 3 % flat.
    const double vibrato = 0.011 * std::clamp((t - 0.18) * 4, 0.0, 1.0) * std::sin(Turn * 5.6 * t);
    return note.hertz * (1 - 0.03 * std::exp(-t / 0.025) + vibrato);
}

/// A drum skin, whose pitch falls to `hertz` as the blow dies away.
double Skin(double t, double hertz, double rise, double decay) {
    constexpr double Settling = 0.022;
    // The sine takes the integral of the falling pitch, not the pitch times t, which would bend it
    // wrongly. The pitch starts at hertz * (1 + rise): for the kick, 52 * 3.6 = 187 Hz, falling to
    // 52.
    return std::sin(Turn * hertz * (t + rise * Settling * (1 - std::exp(-t / Settling)))) * std::exp(-t / decay);
}

/// A skin with a band of noise: the beater's click, or a snare's wires.
Samples Drum(double hertz, double rise, double decay, float rattleHertz, double rattle, double rattleDecay) {
    Noise noise(1);
    Filter band(Filter::Band, rattleHertz, 0.5f);
    const auto wave = [&](double t) {
        return std::tanh(1.4 * (Skin(t, hertz, rise, decay) + rattle * band(noise()) * std::exp(-t / rattleDecay)));
    };
    // After four decay times about 2 % of the slower part is left, which the fade takes to zero. A
    // kick lasts 4 * 0.075 = 0.3 s, however long its note is.
    return Faded(Render(4 * std::max(decay, rattleDecay), wave), 0.0005, 0.03);
}

Samples Cymbal(float hertz, double decay, std::uint32_t take) {
    Noise noise(take);
    Filter high(Filter::High, hertz), low(Filter::Low, 12000);
    const auto wave = [&](double t) {
        const double clang = std::sin(Turn * 5870 * t + 5 * std::sin(Turn * 1483 * t) + 3 * std::sin(Turn * 917 * t));
        return low(high(noise() + 0.35f * static_cast<float>(clang))) * std::exp(-t / decay);
    };
    return Faded(Render(4 * decay, wave), 0.0005, decay);
}

/// Overdrive and a speaker cabinet.
auto Amplifier(float gain) {
    return [gain, tight = Filter(Filter::High, 95), cone = Filter(Filter::Low, 3300, 1.3f),
            box = Filter(Filter::Low, 5200)](float input) mutable {
        // The distortion comes before the low-pass filters so that they can dull the harmonics it
        // adds. The filters keep their memory in the lambda, so each note needs its own amplifier.
        return 0.7f * box(cone(tight(std::tanh(gain * input))));
    };
}

/// Three strings into one amplifier. Their tone dulls to `dullHertz`, and they die away in `decay` seconds.
Samples Strum(const Note& note, float dullHertz, double decay) {
    Noise noise(note.take);
    const double tuning = note.hertz * (1 + 0.002 * noise());
    Saw root(0.5 + 0.5 * noise()), fifth(0.5 + 0.5 * noise()), octave(0.5 + 0.5 * noise());
    Filter strings(Filter::Low, 0);
    auto amplifier = Amplifier(9);
    const auto wave = [&](double t) {
        const double pick = std::exp(-t / 0.02);
        strings.Tune(static_cast<float>(dullHertz + 3000 * pick));
        const float chord = root(tuning) + 0.8f * fifth(tuning * 1.498) + 0.5f * octave(tuning * 2.003);
        // The decay is applied ahead of the amplifier, so a dying note drives it less and grows
        // cleaner as well as quieter.
        return amplifier(strings(chord + static_cast<float>(pick) * noise()) *
                         static_cast<float>(std::exp(-t / decay)));
    };
    return Faded(Render(note.seconds, wave), 0.002, 0.02);
}

/// Two saws, slightly apart, through a filter that closes from `bright` to `dull` Hz.
Samples Swept(const Note& note, double seconds, float bright, float dull, double closing, double decay) {
    Noise noise(note.take);
    Saw flat(0.5 + 0.5 * noise()), sharp(0.5 + 0.5 * noise());
    Filter filter(Filter::Low, 0, 1.2f);
    return Render(seconds, [&](double t) {
        // The exponential starts at 1, which gives `bright`, and falls towards 0, which gives
        // `dull`.
        filter.Tune(std::lerp(dull, bright, static_cast<float>(std::exp(-t / closing))));
        return 0.5 * filter(flat(note.hertz * 0.996) + sharp(note.hertz * 1.004)) * std::exp(-t / decay);
    });
}

}  // namespace

Samples Kick(const Note&) { return Drum(52, 2.6, 0.075, 2800, 0.9, 0.006); }
Samples Snare(const Note&) { return Drum(185, 0.4, 0.035, 3000, 1.7, 0.065); }
Samples Tom(const Note& note) { return Drum(note.hertz, 0.7, 0.1, 1800, 0.6, 0.012); }
Samples HiHat(const Note& note) { return Cymbal(7000, 0.022, note.take); }
Samples OpenHat(const Note& note) { return Cymbal(6000, 0.09, note.take); }
Samples Crash(const Note& note) { return Cymbal(3600, 0.55, note.take); }

Samples Bass(const Note& note) {
    Saw string(0.5);
    Filter tone(Filter::Low, 0, 1.1f);
    const auto wave = [&](double t) {
        tone.Tune(static_cast<float>(420 + 1500 * std::exp(-t / 0.06)));
        return std::tanh((1.1 * tone(string(note.hertz)) + 0.5 * std::sin(Turn * note.hertz * t)) * std::exp(-t));
    };
    return Faded(Render(note.seconds, wave), 0.003, 0.02);
}

Samples PowerChord(const Note& note) { return Strum(note, 1500, 0.9); }
Samples Chug(const Note& note) { return Strum(note, 330, 0.045); }

Samples LeadGuitar(const Note& note) {
    Saw string;
    Filter pickup(Filter::Band, 1100, 0.9f);
    auto amplifier = Amplifier(12);
    const auto wave = [&](double t) {
        return amplifier(pickup(string(Sung(note, t))) * static_cast<float>(std::exp(-t / 0.8)));
    };
    return Faded(Render(note.seconds + 0.02, wave), 0.004, 0.04);
}

Samples Organ(const Note& note) {
    const auto wave = [&](double t) {
        // One slow sine moves both the pitch, through the angle, and the loudness, which swings
        // between 0.76 and 1.
        const double rotor = std::sin(Turn * 6.4 * t), angle = Turn * note.hertz * t + 0.22 * rotor;
        const double drawbars =
            std::sin(angle) + 0.8 * std::sin(2 * angle) + 0.6 * std::sin(3 * angle) + 0.3 * std::sin(4 * angle);
        return std::tanh(0.6 * drawbars) * (0.88 + 0.12 * rotor);
    };
    return Faded(Render(note.seconds, wave), 0.006, 0.03);
}

Samples Pluck(const Note& note) { return Faded(Swept(note, 0.35, 5200, 600, 0.06, 0.11), 0.002, 0.05); }
// A pad sounds 0.3 s beyond its held time, and its fade of 0.45 s begins before that time is up,
// so successive chords melt into each other.
Samples Pad(const Note& note) { return Faded(Swept(note, note.seconds + 0.3, 2200, 1000, 1.2, 9), 0.2, 0.45); }

Samples LeadSynth(const Note& note) {
    Saw flat, sharp(0.3), below;
    Filter tone(Filter::Low, 3200);
    const auto wave = [&](double t) {
        const double hertz = Sung(note, t);
        return 0.42f * tone(flat(hertz * 0.997) + sharp(hertz * 1.003) + 0.6f * below(hertz / 2));
    };
    return Faded(Render(note.seconds + 0.05, wave), 0.008, 0.08);
}

}  // namespace kestrune::Synth
