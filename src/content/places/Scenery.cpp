/*
 * Turns shape functions into meshes that are shared by name and places copies of them, with
 * helpers for panels, paint, billboard cards, road ground, colliders, flares and lettering. A
 * `Prop` joins a shared mesh to its own material and viewing distances, and `Place` writes these
 * into a new object. `AddPanel` and its kin append to the caller's `MeshData`, while the scene
 * helpers add a child to `parent`.
 */
#include "content/places/Scenery.h"

#include <functional>
#include <map>
#include <string>

#include "content/mesh/Detail.h"
#include "platform/physics/Collider.h"

namespace kestrune {

// The first prop of a name decides the mesh, and `make` is ignored for later ones, so whatever
// alters the shape must be part of the name. `make` is handed on rather than called here, so it
// must not refer to the caller's locals.
Prop::Prop(const std::string& name, std::function<MeshData()> make, Material material) : material(std::move(material)) {
    static std::map<std::string, MeshRef> kept;
    MeshRef& known = kept[name];
    if (!known) {
        known = std::make_shared<Mesh>(name, [make = std::move(make)](int quality) {
            const DetailScope detail(quality);
            return make();
        });
    }
    mesh = known;
}

Prop::Prop(const std::string& name, std::function<Sculpture()> sculpt, Material material)
    : Prop(
          name, [sculpt = std::move(sculpt)] { return sculpt().Bake(nullptr); }, std::move(material)) {}

Object& Prop::Place(Object& parent, Vec3 position, float degrees) const {
    Object& copy = parent.AddChild(mesh->Name(), position);
    copy.SetLocalEuler({0, degrees, 0});
    Renderer& renderer = copy.Add<Renderer>(mesh, material);
    // Copied at this moment, so `Within` and `Beyond` must be called before `Place`.
    renderer.nearest = nearest;
    renderer.furthest = furthest;
    return copy;
}

void AddPanel(MeshData& mesh, Vec3 center, Vec3 right, Vec3 up, Rect uv, const Surface& surface) {
    // With `right` = +x and `up` = +y this gives -z, towards a viewer who looks along +z.
    const Vec3 normal = Normalized(glm::cross(up, right));
    const auto corner = [&](float x, float y) {
        const Vec3 position = center + right * (x - 0.5f) + up * (y - 0.5f);
        return Vertex{position, normal, {uv.x + x * uv.width, uv.y + y * uv.height}, surface};
    };
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void AddMarking(MeshData& mesh, Rect area, std::uint32_t rrggbb, float emission) {
    constexpr float Lift = 0.004f;
    const Vec2 center = area.Center();
    AddPanel(mesh, {center.x, Lift, center.y}, Axis::Right * area.width, Axis::Forward * area.height, {},
             Lit(rrggbb, emission));
}

void AddCard(MeshData& mesh, Vec3 foot, Vec2 size, Rect uv, const Surface& surface, float hop, Rect filled) {
    const auto corner = [&](float right, float up) {
        const float x = filled.x + right * filled.width, y = filled.y + up * filled.height;
        // All four corners stand at the foot's x and z. The sideways offset travels in the
        // normal's place, -2 to 2 for a full card 4 m wide, with the hop beside it.
        return Vertex{foot + Axis::Up * (size.y * y),
                      {size.x * (x - 0.5f), hop, 0},
                      {uv.x + x * uv.width, uv.y + y * uv.height},
                      surface,
                      Lerp(0.55f, 1, y)};
    };
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

MeshData Paved(const std::vector<float>& xs, const std::vector<float>& zs, const std::function<Paving(Vec2)>& at,
               Rect hole) {
    MeshData mesh;
    for (const float z : zs) {
        for (const float x : xs) {
            const Paving here = at({x, z});
            mesh.vertices.push_back({{x, 0, z},
                                     Axis::Up,
                                     {here.fromLane, here.fromLine},
                                     {here.color, here.rubber, 1 - here.wetness, here.lamplight}});
        }
    }
    const auto columns = static_cast<std::uint32_t>(xs.size());
    for (std::uint32_t row = 0; row + 1 < zs.size(); ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            // The cell's middle decides, so the hole's edges should coincide with values in `xs`
            // and `zs`. Both lists are to ascend, as reversing one would turn the triangles over.
            if (hole.Contains(Vec2(xs[column] + xs[column + 1], zs[row] + zs[row + 1]) / 2.f)) continue;
            const std::uint32_t near = row * columns + column, far = near + columns;
            mesh.indices.insert(mesh.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    return mesh;
}

std::vector<float> Stops(float from, float to, float step) {
    // Rounds to whole steps: -90 to 20 by 3 gives 37 steps of about 2.97, hence 38 values.
    const int count = std::max(1, static_cast<int>(std::lround((to - from) / step)));
    std::vector<float> stops;
    for (int i = 0; i <= count; ++i) stops.push_back(Lerp(from, to, static_cast<float>(i) / count));
    return stops;
}

// The corners may come in either order, since neither the middle nor the absolute size depends on
// it.
void AddWall(Object& parent, Vec3 from, Vec3 to) {
    parent.AddChild("Wall", (from + to) / 2.f).Add<Collider>(glm::abs(to - from));
}

void AddGround(Object& parent, Rect area, float height) {
    constexpr float Depth = 4;
    Object& ground = parent.AddChild("Ground", {area.Center().x, height - Depth / 2, area.Center().y});
    ground.tag = "TrackSurface";
    ground.Add<Collider>(Vec3(area.width, Depth, area.height));
}

Flare& AddFlare(Object& parent, std::string name, Vec3 position, Color color, float radius, float brightness) {
    return parent.AddChild(std::move(name), position).Add<Flare>(color, radius, brightness);
}

Text3D& AddText(Object& parent, std::string name, Vec3 position, const Lettering& lettering, std::string text) {
    return parent.AddChild(std::move(name), position).Add<Text3D>(std::move(text), lettering);
}

}  // namespace kestrune
