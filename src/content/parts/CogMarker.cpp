/*
 * Stacks flat discs and arrows into one sheet and registers it as the model "CoG". MakeMarker
 * passes the drawing function to SculptedMesh and gives the model a single Renderer with overlay
 * shading.
 */
#include "content/parts/CogMarker.h"

#include "content/mesh/Sculpture.h"
#include "content/mesh/Solids.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

constexpr float Radius = 0.15f;  ///< metres

Shape Sector(float radius, float degrees) { return Lathe({{radius, 0}, {0, 0}}, 40, 0, degrees); }

/// An overlay has no depth, so each piece covers those added before it.
Sculpture Marker() {
    const Surface black = Surfaces::Dull(0x0A0B0E), white = Surfaces::Dull(0xFFFFFF), gold = Surfaces::Dull(0xFFCC40);
    const Shape arrow =
        Extrude({{1.4f * Radius, -0.35f * Radius}, {1.9f * Radius, 0}, {1.4f * Radius, 0.35f * Radius}}, 0.01f);
    // Added from back to front. White reaches 0.18 m, black 0.162 m and gold 0.15 m, so each lower
    // disc shows as a rim, and two opposite gold quarters leave two black ones.
    Sculpture marker;
    marker.Add(arrow.AroundZ(4) + Sector(1.2f * Radius, 360), white);
    marker.Add(Sector(1.08f * Radius, 360), black);
    marker.Add(Sector(Radius, 90).AroundZ(2), gold);
    return marker.Each([](const Shape& shape) { return shape.TurnedY(90); });
}

std::shared_ptr<Model> MakeMarker(std::string_view path) {
    return std::make_shared<Model>(Model{[mesh = SculptedMesh(std::string(path), Marker, 0)](Object& root) {
        root.Add<Renderer>(mesh, Material{.shading = Shading::Overlay});
    }});
}

}  // namespace

void RegisterCogMarker() { Resources::Register<Model>("CoG", MakeMarker); }

}  // namespace kestrune
