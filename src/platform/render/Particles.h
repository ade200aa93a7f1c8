#pragma once

#include <random>

#include "platform/render/BuiltInTextures.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace kestrune {

/// What an emitter gives off. Pairs of values hold at a particle's birth and at its death.
struct ParticleStyle {
    float rate = 20;     ///< a second, while it plays
    int burst = 0;       ///< at once, when it starts to play
    float duration = 0;  ///< seconds after which it stops by itself; 0 is never
    bool playOnWake = false;
    bool destroyWhenDone = false;  ///< its object goes with the last particle

    std::vector<Vec3> sources{{}};  ///< in the object's space; they take turns
    Vec3 velocity;                  ///< m/s, in the object's space
    float scatter = 1;              ///< m/s, added in a random direction
    Vec3 acceleration;              ///< m/s², in world space
    float drag = 0;                 ///< share of its speed lost a second
    bool attached = false;          ///< particles move with the object (flames), and are not left behind (smoke)

    float lifetime = 1;  ///< seconds, give or take a quarter
    float startRadius = 0.2f, endRadius = 1;
    Color startColor = Colors::White, endColor = Colors::White.WithAlpha(0);
    float streak = 0;  ///< seconds of travel over which a particle is drawn out (sparks)
};

/// Smoke, flames and sparks. For the last two, use `Shading::Glow` with `BuiltInTextures::Spot`.
class Particles : public Drawable {
public:
    explicit Particles(ParticleStyle style = {},
                       Material material = {.shading = Shading::Smoke, .texture = BuiltInTextures::Puff()})
        : style(std::move(style)), material(std::move(material)) {}

    ParticleStyle style;
    Material material;

    void Play();
    /// Those in the air live on.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    size_t Count() const { return particles_.size(); }

    void Submit(DrawList& list) const override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, angle;
        unsigned serial;
    };

    void OnSwitchOn() override;
    void OnFrame() override;
    void Emit(int count);

    std::vector<Particle> particles_;
    std::minstd_rand random_;  ///< its own, so that effects never disturb a seeded run
    Vec3 lastPosition_;
    float playedFor_ = 0, owed_ = 0;
    unsigned emitted_ = 0;
    bool playing_ = false;
};

}  // namespace kestrune
