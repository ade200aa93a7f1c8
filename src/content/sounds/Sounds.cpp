/*
 * Synthesises the game's car and dealership sounds from engine models, whistles, filtered noise
 * and bangs. Each row of a table joins a clip name to a length, a level and a maker function; a
 * path is looked up there, and the clip that comes back carries its length and a callback that
 * makes the samples. The makers only balance their parts against each other, because Synthesise
 * sets the final level. Mix wraps round the ring, so a loop may spill over its end, but a sound
 * that plays once must finish inside its length.
 */
#include "content/sounds/Sounds.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/V8.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

using namespace Synth;

// Fields left out keep the defaults of V8, so with `blower` at 0 no whine is added. A longer pipe
// lowers the ring of the collectors by its square root: 620 Hz becomes about 400 at 2.4 m and 654
// at 0.9 m.
constexpr V8 StreetIdle{.lope = 0.25f, .rasp = 0.2f, .pipe = 2.4f, .muffler = 1100, .drive = 0.6f};
constexpr V8 RaceIdle{.lope = 0.55f, .rasp = 0.55f, .pipe = 1.4f, .muffler = 3400, .drive = 0.8f};
// Run rounds the surges to a whole number for each loop. At 1.25 Hz, 4 seconds hold exactly 5, so
// this rate is kept.
constexpr V8 BlownIdle{
    .lope = 0.4f, .rasp = 0.7f, .pipe = 0.9f, .muffler = 4200, .drive = 0.8f, .blower = 0.13f, .huntHertz = 1.25f};
constexpr V8 Aspirated{.lope = 0.24f, .rasp = 0.45f, .pipe = 1.4f, .muffler = 4200, .drive = 1.5f};
constexpr V8 Turbocharged{.lope = 0.14f, .rasp = 0.6f, .pipe = 2.1f, .muffler = 2300, .drive = 1};
constexpr V8 Blown{.lope = 0.34f, .rasp = 0.8f, .pipe = 0.9f, .muffler = 5200, .drive = 2.2f, .blower = 0.16f};
constexpr V8 PursuitIdle{.lope = 0.3f, .rasp = 0.35f, .pipe = 1.9f, .muffler = 1900, .drive = 0.7f, .blower = 0.05f};
constexpr V8 Pursuit{.lope = 0.18f, .rasp = 0.4f, .pipe = 1.9f, .muffler = 3600, .drive = 1.4f, .blower = 0.13f};

/// A frequency that strays by about this share of itself.
Samples Wavering(double seconds, float hertz, float share, float rate) {
    // The pitch is also the seed, so the two squeals of Burnout, at 880 and 1130 Hz, stray
    // independently.
    Samples frequency = Wander(seconds, rate, static_cast<unsigned>(hertz));
    // Wander has a root mean square of 1, so a share of 0.004 at 4300 Hz strays by about 17 Hz,
    // with peaks beyond that.
    for (float& value : frequency) value = hertz * (1 + share * value);
    return frequency;
}

/// A whistle in a rush of air.
Samples Compressor(double seconds, float hertz, float overtones, float air) {
    Samples sound = Whine(Wavering(seconds, hertz, 0.004f, 4), overtones);
    // The tone and both hisses come at level 1, so these gains are plain ratios. The resonance of
    // 14 keeps this hiss close to the whistle's pitch.
    Mix(sound, Hiss(seconds, hertz, 14, 1), 0.5f);
    Mix(sound, Hiss(seconds, 3800, 0.8f, 2), air);
    return sound;
}

/// An engine that is held high and flares, over howling rubber.
Samples Burnout(double seconds, const V8& engine) {
    Samples sound = engine.Run(seconds, [=](double t) {
        // The angle makes one turn in the whole loop. Whole multiples of it, here 2 and 5, bring
        // the speed back to its start at the seam, and it stays within 5800 to 6800 rpm.
        const double angle = Turn * t / seconds;
        return Running{static_cast<float>(6300 + 330 * std::sin(2 * angle) + 170 * std::sin(5 * angle))};
    });
    for (const float squeal : {880.f, 1130.f}) Mix(sound, Whine(Wavering(seconds, squeal, 0.035f, 22), 0.45f), 0.24f);
    Mix(sound, Hiss(seconds, 1500, 1.2f, 3), 0.35f);
    return sound;
}

/// Burning gas: a crack, then noise that dulls as it dies, over a falling thump.
Samples Bang(double seconds, float thumpHertz, unsigned seed) {
    Noise noise(seed);
    // The cutoff of 0 is never heard: the filter is tuned before each sample. Noise and filter are
    // captured by reference, since both must carry their state from one sample to the next.
    Filter air(Filter::Low, 0);
    // Six decays fit in the clip, so the envelope is down to about 0.25% at its end, and the fade
    // over the last of them removes the rest.
    const double decay = seconds / 6;
    return Faded(Render(seconds,
                        [&](double t) {
                            air.Tune(static_cast<float>(260 + 7000 * std::exp(-1.8 * t / decay)));
                            // The thump starts at `thumpHertz` and settles near 0.6 of it: 120 Hz
                            // falls to about 72.
                            const double thump = std::sin(Turn * thumpHertz * t * (0.6 + 0.4 * std::exp(-t / decay)));
                            return (2.6 * air(noise()) + 0.6 * thump) * std::exp(-t / decay);
                        }),
                 0.0004, decay);
}

/// Scatters `count` pops of every size over the first `span` seconds.
void Crackle(Samples& sound, double span, int count, float gain) {
    Noise chance(count);
    for (int pop = 0; pop < count; ++pop) {
        const Samples bang = Bang(0.07 + 0.04 * chance(), 150, pop);
        // Chance is in -1..1, so each pop starts within its own slot of `span / count`: 19 pops in
        // 4 seconds get 0.21 seconds each. Gains run from 0.3 to 1.7 times `gain`.
        Mix(sound, bang, gain * (1 + 0.7f * chance()), span * (pop + 0.5 + 0.5 * chance()) / count);
    }
}

/// A closed throttle at speed: the engine mutters and pops, and the wind is heard.
Samples Overrun(double seconds, V8 engine) {
    // The engine was passed by value, so the preset keeps its own settings.
    engine.lope = 0.6f;
    engine.muffler /= 2;
    Samples sound = engine.Run(seconds, 2900);
    Crackle(sound, seconds, 19, 1.1f);
    Mix(sound, Hiss(seconds, 450, 0.6f, 4), 0.35f);
    return sound;
}

/// The limiter cuts the ignition a dozen times a second, and the unburnt fuel goes off in the pipes.
Samples TwoStep(double seconds) {
    constexpr int CutsPerSecond = 12;
    Samples sound = Pursuit.Run(seconds, [](double t) {
        const auto share = static_cast<float>(std::fmod(t * CutsPerSecond, 1));
        // Both halves meet at 4400 rpm, where the share is 0.6, and the second ends at 4100, where
        // the next cut begins. The clip must hold a whole number of cuts, as 2 seconds hold 24, or
        // the speed jumps at the seam.
        return share < 0.6f ? Running{4100 + 500 * share} : Running{4850 - 750 * share, 0.1f};
    });
    // With as many pops as cuts, each twelfth of a second gets one.
    Crackle(sound, seconds, static_cast<int>(seconds * CutsPerSecond), 1.0f);
    return sound;
}

/// The game seeks in this by the engine's speed, at a second to 1000 rpm.
Samples Sweep(double seconds) {
    // The climb eases off: about 1800 rpm at 1 second, 5150 at 5 and 9870 at 16. Changing the
    // curve or the length changes which speed is heard at a given position.
    return Pursuit.Run(seconds, [](double t) { return Running{static_cast<float>(900 + 10000 * std::tanh(t / 11))}; });
}

Samples Purge(double seconds) {
    Samples sound = Hiss(seconds, 5200, 0.9f, 5);
    Mix(sound, Hiss(seconds, 2300, 3, 6), 0.4f);
    return Through(std::move(sound), Filter(Filter::Low, 10000));
}

Samples Explosion(double seconds) {
    Samples sound = Bang(seconds, 60, 7);
    // The parts end before the clip does, so nothing wraps onto the first crack: in 3 seconds this
    // bang ends at 1.63, and the last pop by 1.91.
    Mix(sound, Bang(seconds / 2, 85, 8), 0.7f, 0.13);
    Crackle(sound, seconds * 0.6, 23, 0.12f);
    return sound;
}

/// An engine that idles at the far end of a workshop, and is blipped at these times.
Samples Showroom(double seconds, const V8& engine, Running idle, float blipRpm, std::vector<double> blips) {
    Samples sound = engine.Run(seconds, [&](double t) {
        double blip = 0;
        for (const double start : blips) {
            const double age = std::max(t - start, 0.0) / 0.26;
            // Zero until the start, then a peak of exactly 1 after 0.26 seconds, and about 0.04
            // after 1.04. Blips that overlap add up, and can push the speed past `blipRpm`. Time
            // does not wrap here, so the last blip must die away before the loop ends.
            blip += age * age * std::exp(2 - 2 * age);
        }
        const auto share = static_cast<float>(blip);
        return Running{std::lerp(idle.rpm, blipRpm, share), std::lerp(idle.load, 1.f, share)};
    });
    Mix(sound, Reverberation(sound, 1.3f), 0.7f);
    return sound;
}

struct Recipe {
    std::string_view name;
    float seconds;
    float level;  ///< root mean square: the balance between the clips
    // A plain function pointer, so the lambdas in the table can capture nothing.
    Samples (*make)(double seconds);
    bool loops = true;
};

/// The engines run at the speed that suits a pitch of 1.
constexpr Recipe Recipes[] = {
    {"StockEngine", 4, 0.15f, [](double s) { return StreetIdle.Run(s, 900); }},
    {"Idle1", 4, 0.19f, [](double s) { return RaceIdle.Run(s, 1080); }},
    {"Garage-Turbo1", 4, 0.2f, [](double s) { return BlownIdle.Run(s, 1500); }},
    {"EngineNA", 3, 0.26f, [](double s) { return Aspirated.Run(s, 4600); }},
    {"EngineTurbo", 3, 0.28f, [](double s) { return Turbocharged.Run(s, 4400); }},
    {"EngineBlower", 3, 0.28f, [](double s) { return Blown.Run(s, 5600); }},
    {"Turbo", 3, 0.055f, [](double s) { return Compressor(s, 4300, 0.15f, 0.9f); }},
    {"Blower", 3, 0.14f, [](double s) { return Compressor(s, 1650, 0.6f, 0.3f); }},
    {"Burnout1", 4, 0.26f, [](double s) { return Burnout(s, Aspirated); }},
    {"Decelerate1", 4, 0.2f, [](double s) { return Overrun(s, Aspirated); }},
    {"Nitrous_Purge", 2, 0.28f, Purge},
    {"Backfire", 0.3f, 0.3f, [](double s) { return Bang(s, 120, 9); }, false},
    {"Explode", 3, 0.3f, Explosion, false},
    {"Police/Idle", 4, 0.17f, [](double s) { return PursuitIdle.Run(s, 960); }},
    {"Police/Accelerating", 16, 0.26f, Sweep},
    {"Police/Boost", 3, 0.07f, [](double s) { return Compressor(s, 2500, 0.4f, 0.5f); }},
    {"Police/Burnout", 4, 0.26f, [](double s) { return Burnout(s, Pursuit); }},
    {"Police/Decelerating", 4, 0.2f, [](double s) { return Overrun(s, Pursuit); }},
    {"Police/TwoStep", 2, 0.26f, TwoStep},
    {"GarageRestored", 12, 0.12f,
     [](double s) {
         return Showroom(s, StreetIdle, {780, 0.7f}, 2400, {6});
     }},
    {"GarageTurnKey", 12, 0.16f,
     [](double s) {
         return Showroom(s, RaceIdle, {1150, 0.6f}, 4600, {3, 3.9, 8.5});
     }},
};

std::string PathOf(const Recipe& recipe) { return "Sound/" + std::string(recipe.name); }

Samples Synthesise(const Recipe& recipe) {
    const Samples sound = Mastered(recipe.make(recipe.seconds), recipe.level);
    // Fading comes after mastering, so that levelling cannot disturb the silent ends. A loop is
    // left alone, as a fade would be heard as a gap at each seam.
    return recipe.loops ? sound : Faded(sound, 0.0005, 0.05);
}

std::shared_ptr<AudioClip> MakeClip(std::string_view path) {
    // PathOf also serves SoundPaths, so the listed paths are exactly those found here.
    const Recipe* recipe = std::ranges::find(Recipes, path, PathOf);
    if (recipe == std::end(Recipes)) return nullptr;
    // The pointer stays valid for as long as a clip may live, because the table is static.
    return std::make_shared<AudioClip>(
        AudioClip{.length = recipe->seconds, .synthesise = [recipe] { return Synthesise(*recipe); }});
}

}  // namespace

void RegisterSounds() { Resources::Register<AudioClip>("Sound/", MakeClip); }

std::vector<std::string> SoundPaths() {
    std::vector<std::string> paths;
    for (const Recipe& recipe : Recipes) paths.push_back(PathOf(recipe));
    return paths;
}

}  // namespace kestrune
