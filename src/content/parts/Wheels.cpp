#include "content/parts/Wheels.h"

#include "content/mesh/Sculpture.h"
#include "content/mesh/Solids.h"
#include "content/parts/WheelSizes.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

/// Wheels are sculpted about z, with the tyre's outer wall at z = 0 and facing +z.
struct WheelSize {
    float radius, width, rim, dish, outerWall;
};

constexpr WheelSize Front{WheelSizes::FrontRadius, WheelSizes::FrontWidth, 0.245f, 0.05f, WheelSizes::FrontOuterWall};
constexpr WheelSize Rear{WheelSizes::RearRadius, WheelSizes::RearWidth, WheelSizes::RearRimRadius, 0.12f,
                         WheelSizes::RearOuterWall};

Sculpture Tyre(const WheelSize& size) {
    const float outer = size.radius, rim = size.rim, wall = outer - rim, back = -size.width, edge = 0.05f;
    Sculpture tyre;
    tyre.Add(Lathe({{0, back + 0.02f},
                    {rim, back + 0.02f},
                    {rim + wall / 2, back},
                    {outer - edge, back + 0.005f},
                    {outer - edge * 0.3f, back + edge * 0.45f},
                    {outer, back + edge * 1.3f},
                    {outer, -edge * 1.3f},
                    {outer - edge * 0.3f, -edge * 0.45f},
                    {outer - edge, -0.01f},
                    {rim + wall / 2, 0},
                    {rim + wall * 0.2f, -0.008f},
                    {rim, -0.028f}},
                   40),
             Surfaces::Rubber);
    return tyre;
}

Sculpture Hoop(const WheelSize& size) {
    const float r = size.rim;
    Sculpture hoop;
    hoop.Add(Lathe({{r + 0.012f, -0.03f},
                    {r + 0.012f, -0.014f},
                    {r + 0.004f, -0.007f},
                    {r - 0.008f, -0.014f},
                    {r - 0.016f, -0.037f},
                    {r - 0.03f, -size.dish - 0.01f},
                    {r - 0.035f, -size.dish - 0.05f}},
                   40),
             Surfaces::Chrome);
    return hoop;
}

Sculpture Spokes(const WheelSize& size) {
    std::vector<Path> sections;
    for (const float t : {0.0f, 0.35f, 0.7f, 1.0f}) {
        sections.emplace_back();
        for (const Vec2& p : Outline{{-1, -1.6f}, {-1, -0.3f}, {-0.55f, 0}, {0.55f, 0}, {1, -0.3f}, {1, -1.6f}}) {
            sections.back().emplace_back(std::lerp(0.03f, size.rim - 0.024f, t), p.x * std::lerp(0.038f, 0.021f, t),
                                         0.035f * (1 - t * t) + p.y * 0.02f - size.dish);
        }
    }
    Sculpture spokes;
    spokes.Add(Loft(sections).AroundZ(5) + Cylinder({0, 0, -size.dish}, {0, 0, 0.045f - size.dish}, 0.06f),
               Surfaces::Aluminum);
    return spokes;
}

Sculpture Brake(const WheelSize& size) {
    const float z = -size.dish - 0.05f;
    Sculpture brake;
    brake.Add(Lathe({{size.rim, z}, {0, z}}, 20), Surfaces::Void);
    brake.Add(Lathe({{size.rim * 0.7f, z + 0.01f}, {0, z + 0.01f}}), Surfaces::Steel);
    return brake;
}

std::shared_ptr<Model> MakeWheel(std::string_view path) {
    struct Layer {
        std::string tag;
        Sculpture (*sculpt)(const WheelSize&);
    };
    const bool isFront = path.starts_with("Wheels/WheelsFront"), isTyre = path.starts_with("Wheels/Tires");
    const std::string tag = isFront ? "WheelFront" : "WheelRear";
    std::vector<Layer> layers;
    if (!isTyre) layers = {{tag + "Main", Spokes}, {tag + "Hoop", Hoop}, {"", Brake}};
    if (isFront || isTyre) layers.push_back({"", Tyre});

    const WheelSize& size = isFront ? Front : Rear;
    std::vector<std::pair<std::string, MeshRef>> meshes;
    for (const Layer& layer : layers) {
        meshes.emplace_back(layer.tag, SculptedMesh(
                                           std::string(path),
                                           [&size, layer] {
                                               return layer.sculpt(size).Each([&](const Shape& shape) {
                                                   return shape.TurnedY(-90).Moved({-size.outerWall, 0, 0});
                                               });
                                           },
                                           0));
    }
    return std::make_shared<Model>(Model{[meshes](Object& root) {
        for (const auto& [tag, mesh] : meshes) {
            Object& part = root.AddChild("Part");
            part.tag = tag;
            part.Add<Renderer>(mesh);
        }
    }});
}

}  // namespace

void RegisterWheels() { Resources::Register<Model>("Wheels/", MakeWheel); }

}  // namespace kestrune
