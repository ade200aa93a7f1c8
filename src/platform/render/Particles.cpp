/*
 * Simulates an emitter's particles each frame and submits them as sprites. OnFrame first moves and
 * ages the living ones and removes the expired, then calls Emit, which gives the new ones their
 * own part of the frame. Play only sets up the state; the burst comes out with the next OnFrame.
 * Attached particles stay in the object's space until Submit, while the others are in world space
 * from birth.
 */
#include "platform/render/Particles.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

constexpr size_t MostParticles = 400;

}  // namespace

void Particles::Play() {
    if (std::exchange(playing_, true)) return;
    playedFor_ = 0;
    owed_ = static_cast<float>(style.burst);
}

void Particles::OnSwitchOn() {
    static unsigned emitters = 0;
    // Each switch-on gets a seed of its own, or emitters of equal style would look alike.
    random_.seed(++emitters * 7919);
    if (style.playOnWake) Play();
}

void Particles::OnFrame() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles_) {
        // The clamp keeps a long frame from reversing the motion: drag 5 over 0.3 s would take
        // away 1.5 times the speed.
        particle.velocity += style.acceleration * seconds - particle.velocity * Clamp01(style.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (playing_) {
        // When play starts the old position is stale, and particles would be strewn along the way
        // from it.
        if (playedFor_ == 0) lastPosition_ = Owner().Position();
        owed_ += style.rate * seconds;
        // The fraction carries over: rate 20 at 60 frames a second owes a third of a particle a
        // frame, so one comes out about every third frame.
        Emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
        lastPosition_ = Owner().Position();
        playedFor_ += seconds;
        playing_ = style.duration <= 0 || playedFor_ < style.duration;
    } else if (style.destroyWhenDone && playedFor_ > 0 && particles_.empty()) {
        Owner().Destroy();
    }
}

void Particles::Emit(int count) {
    const auto between = [this](float low, float high) { return Lerp(low, high, random_() % 1024 / 1023.f); };
    for (int i = 0; i < count && particles_.size() < MostParticles && !style.sources.empty(); ++i, ++emitted_) {
        const Vec3 direction = Normalized({between(-1, 1), between(-1, 1), between(-1, 1)});
        Vec3 position = style.sources[emitted_ % style.sources.size()];
        Vec3 velocity = style.velocity + direction * style.scatter * between(0.3f, 1);
        // Each is born at some moment of the past frame, or a fast emitter would leave clumps.
        const float earlier = between(0, 1);
        if (!style.attached) {
            // Moves the birthplace back along the object's path: if it went from x = 0 to 3 and
            // earlier is 1/3, the particle is born at 2.
            position = Owner().PointToWorld(position) + (lastPosition_ - Owner().Position()) * earlier;
            velocity = Owner().DirectionToWorld(velocity);
        }
        const float lifetime = style.lifetime * between(0.75f, 1.25f),
                    age = std::min(Time::Delta(), lifetime) * earlier;
        // Counts whole turns of the sources, so that thinning drops every second turn instead of
        // silencing a source: with two sources the serials run 0, 0, 1, 1.
        const auto round = static_cast<unsigned>(emitted_ / style.sources.size());
        particles_.push_back({position + velocity * age, velocity, age, lifetime, between(-180, 180), round});
    }
}

void Particles::Submit(DrawList& list) const {
    // Smoke is costly to fill in, so the lowest quality draws half of the puffs, and thicker.
    const bool smoke = material.shading == Shading::Smoke, thinned = smoke && list.quality == 0;
    const Quat toCamera = glm::conjugate(list.view.eye.rotation);
    for (const Particle& particle : particles_) {
        if (thinned && particle.serial % 2) continue;
        const float life = particle.age / particle.lifetime;
        const float radius = Lerp(style.startRadius, style.endRadius, life * (2 - life));
        const Color color = Lerp(style.startColor, style.endColor, life);
        const Vec3 position = style.attached ? Owner().PointToWorld(particle.position) : particle.position;
        // A puff fades in, and fades away before it would fill the screen.
        const float nearness = (toCamera * (position - list.view.eye.position)).z / radius;
        // Smoke fades in over the first twelfth of its life; it is clear up to 1.5 radii in front
        // of the camera and unfaded from 3.
        const float opacity = color.a * (smoke ? Clamp01(life * 12) * Clamp01(nearness / 1.5f - 1) : 1);
        if (opacity < 0.02f) continue;

        // Thickened as if two puffs overlapped: 0.5 becomes 0.75.
        const Vertex look{
            .position = position, .surface = {Linear(color)}, .occlusion = thinned ? opacity * (2 - opacity) : opacity};
        if (style.streak > 0) {
            // Only motion across the view stretches a particle; one flying straight at the camera
            // stays round.
            const Vec2 travel =
                toCamera * (style.attached ? Owner().DirectionToWorld(particle.velocity) : particle.velocity);
            const float degrees = glm::degrees(std::atan2(travel.y, travel.x));
            list.AddSprite(material, look, {radius + glm::length(travel) * style.streak / 2, radius}, degrees);
        } else {
            list.AddSprite(material, look, Vec2(radius), particle.angle * (1 + life * 0.4f));
        }
    }
}

}  // namespace kestrune
