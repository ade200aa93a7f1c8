/*
 * Describes a car's particle effects as styles and registers each one as a model under a fixed
 * name. RegisterEmitter is the common path: it completes the style, picks a texture to suit the
 * shading and wraps both in a model that adds one Particles component. The flames come in pairs
 * whose names end in "On" and "Off", with Flame filling in what the two states share.
 */
#include "content/parts/Effects.h"

#include "platform/render/Particles.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

/// The emitter starts by itself, and blows along +z.
void RegisterEmitter(std::string path, ParticleStyle style, Shading shading = Shading::Glow) {
    // Set before the lambda below copies the style; set later, it would not reach the emitter.
    style.playOnWake = true;
    // Captures by value, because the registered factory keeps this lambda after the parameters are
    // gone.
    const auto build = [=](Object& root) {
        const TextureRef texture = shading == Shading::Glow ? BuiltInTextures::Spot() : BuiltInTextures::Puff();
        root.Add<Particles>(style, Material{.shading = shading, .texture = texture});
    };
    Resources::Register<Model>(std::move(path),
                               [build](std::string_view) { return std::make_shared<Model>(Model{build}); });
}

/// A steady jet under throttle, and a short pop on lifting off.
ParticleStyle Flame(bool throttle, Color hot, Color cool) {
    // At 90 particles a second living 0.11 s, about ten are alive at once. The short pop lasts
    // 0.25 s, enough for some 22.
    return {.rate = 90,
            .duration = throttle ? 0 : 0.25f,
            .velocity = {0, 0, throttle ? 3.5f : 2},
            .scatter = 0.3f,
            .attached = true,
            .lifetime = 0.11f,
            .startRadius = 0.08f,
            .endRadius = 0.05f,
            .startColor = hot,
            .endColor = cool};
}

}  // namespace

void RegisterEffects() {
    const Color yellow{1, 0.8f, 0.35f, 1}, ember{1, 0.2f, 0.02f, 0}, paleBlue{0.5f, 0.7f, 1, 1},
        deepBlue{0.1f, 0.15f, 1, 0};
    for (const bool throttle : {true, false}) {
        const std::string state = throttle ? "On" : "Off";
        RegisterEmitter("ExhaustFlame" + state, Flame(throttle, yellow, ember));
        RegisterEmitter("ExhaustFlameBlue" + state, Flame(throttle, paleBlue, deepBlue));
    }
    // With a rate of 0 the sparks come from the burst alone. Their end colour has zero alpha, so
    // they fade out as they shrink.
    RegisterEmitter("Spark", {.rate = 0,
                              .burst = 24,
                              .duration = 0.1f,
                              .destroyWhenDone = true,
                              .scatter = 5,
                              .acceleration = {0, -9.8f, 0},
                              .lifetime = 0.5f,
                              .startRadius = 0.025f,
                              .endRadius = 0.01f,
                              .startColor = yellow,
                              .endColor = ember,
                              .streak = 0.03f});
    // Sets no duration and accelerates upwards, while each particle more than doubles its radius
    // and fades.
    RegisterEmitter("FireBall", {.rate = 70,
                                 .burst = 20,
                                 .scatter = 2,
                                 .acceleration = {0, 4, 0},
                                 .lifetime = 0.45f,
                                 .startRadius = 0.45f,
                                 .endRadius = 1.1f,
                                 .startColor = yellow,
                                 .endColor = ember});
    // Names no colours, so those of ParticleStyle apply. Smoke shading also selects the Puff
    // texture in RegisterEmitter.
    RegisterEmitter("NitrousPurge",
                    {.rate = 70,
                     .velocity = {0, 0, 6},
                     .scatter = 0.35f,
                     .drag = 2.5f,
                     .lifetime = 0.45f,
                     .startRadius = 0.03f,
                     .endRadius = 0.3f},
                    Shading::Smoke);

    Resources::Register<Material>("Materials/ParticleEasterEgg", [](std::string_view) {
        return std::make_shared<Material>(
            Material{.shading = Shading::Smoke, .color = {1, 0.35f, 0.75f, 1}, .texture = BuiltInTextures::Puff()});
    });
}

}  // namespace kestrune
