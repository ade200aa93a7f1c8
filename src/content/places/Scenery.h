#pragma once

#include <random>

#include "content/mesh/Sculpture.h"
#include "content/mesh/Solids.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text3D.h"

// The tools that every place is built with.
namespace kestrune {

/// Chance for scenery: the same on every run, and apart from the game's own.
class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed * 2654435761u % 2147483646u + 1) {}

    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(Below(4096)) / 4095); }
    int Below(int count) { return static_cast<int>(random_() / 16 % count); }
    bool Chance(float share) { return Between(0, 1) < share; }
    template <class Choices>
    auto Pick(const Choices& choices) {
        return choices[Below(static_cast<int>(std::size(choices)))];
    }

private:
    std::minstd_rand random_;
};

/// A mesh with its look. Meshes are kept by name, so a prop costs nothing more for being placed or loaded again.
struct Prop {
    Prop(const std::string& name, std::function<MeshData()> make, Material material = {.shading = Shading::Matte});
    Prop(const std::string& name, std::function<Sculpture()> sculpt, Material material = {.shading = Shading::Matte});

    /// Left out beyond this many metres.
    Prop& Within(float metres) { return furthest = metres, *this; }
    /// Shown only beyond this many metres.
    Prop& Beyond(float metres) { return nearest = metres, *this; }
    /// Adds a copy to `parent`, turned about y.
    Object& Place(Object& parent, Vec3 position = {}, float degrees = 0) const;

    MeshRef mesh;
    Material material;
    float nearest = 0, furthest = 1e30f;
};

inline Surface Lit(std::uint32_t rrggbb, float emission) { return {Linear(rrggbb), 0, 0.2f, emission}; }

/// A box from one corner to the opposite one.
inline Shape Slab(Vec3 from, Vec3 to, float radius = 0) { return Box((from + to) / 2.f, to - from, radius); }
/// A square bar between two points, the cheapest pole or wire.
inline Shape Bar(Vec3 from, Vec3 to, float radius) { return Tube({from, to}, radius, {.sides = 4, .capped = false}); }
/// Turns a profile of (radius, height) about y.
inline Shape Turned(const Outline& profile, int segments) { return Lathe(profile, segments).TurnedX(-90); }

/// Adds a rectangle that shows the part `uv` of a texture. `right` and `up` span it, as one who faces it sees them.
void AddPanel(MeshData& mesh, Vec3 center, Vec3 right, Vec3 up, Rect uv = {0, 0, 1, 1}, const Surface& surface = {});
/// Adds a patch of paint on the ground, for `Shading::Decal`. `area` is in x and z.
void AddMarking(MeshData& mesh, Rect area, std::uint32_t rrggbb, float emission = 0);
/// Adds a card for `Shading::Billboard`, standing on `foot`, that hops by `hop` metres. Only the part `filled`
/// (shares of the card, from its bottom left) is made, since even transparent pixels take time.
void AddCard(MeshData& mesh, Vec3 foot, Vec2 size, Rect uv, const Surface& surface, float hop = 0,
             Rect filled = {0, 0, 1, 1});

/// The ground at one spot.
struct Paving {
    Vec3 color;
    float rubber = 0;   ///< 0..1
    float wetness = 0;  ///< 0..1
    float lamplight = 0;
    float fromLane = 0;   ///< metres from the middle of the lane that the rubber follows
    float fromLine = 99;  ///< from a painted line, which covers -1..1
};

/// Level ground for `Shading::Road`, with a vertex at every crossing of `xs` and `zs`, and no cells inside `hole`.
MeshData Paved(const std::vector<float>& xs, const std::vector<float>& zs, const std::function<Paving(Vec2)>& at,
               Rect hole = {});
/// From one value to another in equal steps of about `step`.
std::vector<float> Stops(float from, float to, float step);

/// A solid box named "Wall", between two corners.
void AddWall(Object& parent, Vec3 from, Vec3 to);
/// A solid box tagged "TrackSurface", whose top is `area` (in x and z) at `height`.
void AddGround(Object& parent, Rect area, float height = 0);

Flare& AddFlare(Object& parent, std::string name, Vec3 position, Color color, float radius, float brightness = 1);
/// The text faces -z.
Text3D& AddText(Object& parent, std::string name, Vec3 position, const Lettering& lettering, std::string text = {});

}  // namespace kestrune
