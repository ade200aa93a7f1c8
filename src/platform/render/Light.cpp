/*
 * Turns lamps into entries of the draw list: key lights as bare strengths, point lights as lamps,
 * and the glow of a Light or Flare as a halo sprite.
 */
#include "platform/render/Light.h"

#include "platform/render/DrawList.h"

namespace kestrune {
namespace {

void AddHalo(DrawList& list, Vec3 center, Vec2 radii, Color color, float brightness, float core) {
    static const Material halo{.shading = Shading::Halo};
    constexpr float LeastAngle = 0.007f;  // radians
    if (!list.view.flares) return;
    const Vec3 toEye = list.view.eye.position - center;
    const float distance = glm::length(toEye);
    // Keeps a distant halo visible: at 100 m its vertical radius is at least 0.7 m.
    radii *= std::max(1.f, distance * LeastAngle / radii.y);
    // Drawn a little nearer than the lamp, so that its own housing does not cut the glow.
    const float pull = std::min(radii.y * 0.6f / distance, 0.5f);
    const Vertex look{.position = center + toEye * pull, .surface = {Linear(color), core}, .occlusion = brightness};
    // Shrinks by the share it moved towards the eye, so its apparent size stays the same.
    list.AddSprite(halo, look, radii * (1 - pull), 0, {-1, -1, 2, 2});
}

}  // namespace

void Light::Submit(DrawList& list) const {
    const float strength = std::max(intensity, 0.f);
    // A key light of strength 0 is still listed, as it counts in the mean.
    if (kind == Kind::Key) return list.keyLights.push_back(strength);
    if (strength == 0) return;
    list.lamps.push_back({Owner().Position(), Linear(color) * strength, range});
    if (glow > 0) AddHalo(list, Owner().Position(), Vec2(glow * std::sqrt(strength)), color, 1, 0.05f);
}

void Flare::Submit(DrawList& list) const {
    if (brightness > 0) AddHalo(list, Owner().Position(), {radius * stretch, radius}, color, brightness, core);
}

}  // namespace kestrune
