/*
 * Builds the models of wheels and of loose rear tyres from nothing but their path. MakeWheel hands
 * the path to LayersOf, which works out the size and design and returns a list of layers, each a
 * finish tag and a function that sculpts one part. MakeWheel then turns every layer from the
 * sculpting pose to the car's and makes it a child object of its own. The layers carry their own
 * copies of size and design, so both must be final before the list is built.
 */
#include "content/parts/Wheels.h"

#include "content/mesh/Detail.h"
#include "content/mesh/Sculpture.h"
#include "content/mesh/Solids.h"
#include "content/parts/WheelDesigns.h"
#include "content/parts/WheelSizes.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

/// Wheels are sculpted about z, with the tyre's outer wall at z = 0 and facing +z.
struct WheelSize {
    // rim is a radius, and dish is how far behind the outer wall the spokes' tips lie. outerWall
    // is the distance from the anchor, used just for placing the finished wheel.
    float radius, width, rim, dish, outerWall;
};

constexpr WheelSize Front{WheelSizes::FrontRadius, WheelSizes::FrontWidth, 0.245f, 0.05f, WheelSizes::FrontOuterWall};
constexpr WheelSize Rear{WheelSizes::RearRadius, WheelSizes::RearWidth, WheelSizes::RearRimRadius, 0.12f,
                         WheelSizes::RearOuterWall};

Sculpture Tyre(const WheelSize& size) {
    // wall is the height of the sidewall, and back is negative because the tyre extends from z = 0
    // towards -z.
    const float outer = size.radius, rim = size.rim, wall = outer - rim, back = -size.width, edge = 0.05f;
    Sculpture tyre;
    // Pairs of radius and z, from the axis at the back, over the tread and in to the rim at the
    // front. The back is closed, while the front stays open for the hoop and spokes. The bulge at
    // half the wall's height is what touches z = 0.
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

/// Slicks are bare, radials have two grooves, and street tyres four and a white line on the wall.
Sculpture RearTyre(std::string_view kind) {
    Sculpture tyre = Tyre(Rear);
    const int grooves = kind.ends_with("Stock") ? 4 : kind.ends_with("Radial") ? 2 : 0;
    for (int groove = 1; WantsFineDetail() && groove <= grooves; ++groove) {
        // Spreads the grooves evenly over the tread less 4 cm at each edge. Two grooves on the
        // 0.35 wide tyre fall at z = -0.13 and -0.22.
        const float z = -0.04f - (Rear.width - 0.08f) * static_cast<float>(groove) / static_cast<float>(grooves + 1);
        // A groove is a dark band 14 mm wide, laid 1 mm above the tread so that the rubber does
        // not cover it; nothing is cut.
        tyre.Add(Lathe({{Rear.radius + 0.001f, z - 0.007f}, {Rear.radius + 0.001f, z + 0.007f}}, 40), Surfaces::Void);
    }
    // The line straddles radius 0.3375, where the rear wall bulges out to z = 0, and so needs just
    // 1 mm of clearance.
    if (grooves == 4) tyre.Add(Lathe({{0.345f, 0.001f}, {0.33f, 0.001f}}, 40), Surfaces::Dull(0xD8D8D0));
    return tyre;
}

Sculpture Hoop(const WheelSize& size) {
    const float r = size.rim;
    Sculpture hoop;
    // The first point lies under the tyre's bead, which hides the join. The last is at the depth
    // of Brake's dark disc, which closes the hoop from behind.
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

// Lofts a spoke along +x from near the axis to just inside the rim. The sweep is a parameter so
// that Centre can ask for the mirrored twin.
Shape Spoke(const WheelSize& size, const WheelDesign& design, float sweep) {
    const bool fine = WantsFineDetail();
    // x is a share of the spoke's half width, and y counts in units of 2 cm of depth, with 0 at
    // the front.
    const Outline profile = fine ? Outline{{-1, -1.6f}, {-1, -0.3f}, {-0.55f, 0}, {0.55f, 0}, {1, -0.3f}, {1, -1.6f}}
                                 : Outline{{-1, -0.6f}, {0, 0}, {1, -0.6f}};
    // A coarse spoke is straight between two sections, and gets a third when it sweeps far enough
    // for the bend to show. Wheel 31, at 0.6 and unpaired, takes 2 steps; wheel 32, paired, takes
    // 1.
    const int steps = fine ? 4 : std::abs(sweep) > 0.4f && !design.paired ? 2 : 1;
    std::vector<Path> sections;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float radius = std::lerp(0.03f, size.rim - 0.02f, t),
                    half = std::lerp(design.hubWidth, design.tipWidth, t) / 2;
        // The direction turns in proportion to t, which bends the spoke, and across stays square
        // to it, so the width holds along the curve.
        const Vec2 out(std::cos(sweep * t), std::sin(sweep * t)), across(-out.y, out.x);
        Path& section = sections.emplace_back();
        for (const Vec2& p : profile)
            section.emplace_back(out * radius + across * (p.x * half), 0.035f * (1 - t * t) + p.y * 0.02f - size.dish);
    }
    return Loft(sections);
}

Sculpture Centre(const WheelSize& size, const WheelDesign& design) {
    // A paired design yields two blades per spoke that share a root, so 5 spokes show 10 blades.
    Shape spoke = Spoke(size, design, design.sweep);
    // The disc's face is 2 mm in front of the spokes' crown. Its edge drops with the square of its
    // share, much as the spokes fall away with t * t, so it stays just ahead of them: a share of
    // 0.72 drops 17 mm.
    if (design.paired) spoke += Spoke(size, design, -design.sweep);
    const float disc = design.disc * size.rim, face = 0.037f - size.dish,
                edge = face - 0.033f * design.disc * design.disc;
    Sculpture centre;
    centre.Add(spoke.AroundZ(design.spokes) + Lathe({{disc, edge - 0.03f}, {disc, edge}, {disc / 2, face}, {0, face}}),
               design.finish);
    centre.Add(Cylinder({0, 0, face}, {0, 0, face + 0.012f}, 0.028f, 10), Surfaces::Chrome);
    if (WantsFineDetail())
        centre.Add(Cylinder({0.045f, 0, face}, {0.045f, 0, face + 0.01f}, 0.007f, 6).AroundZ(5), Surfaces::Steel);
    return centre;
}

Sculpture Beadlock(const WheelSize& size, const WheelDesign& design) {
    // Wheels with their own tyre get a ring 16 mm wide, others one of 38 mm. The bolts sit midway
    // across either.
    const float outer = size.rim + 0.014f, inner = size.rim - (design.HasOwnTyre() ? 0.002f : 0.024f);
    Sculpture ring;
    ring.Add(Lathe({{outer, -0.014f}, {outer, 0}, {inner, 0}, {inner, -0.014f}}, 32), design.finish);
    const float bolts = (outer + inner) / 2;
    if (WantsFineDetail())
        ring.Add(Cylinder({bolts, 0, 0}, {bolts, 0, 0.006f}, 0.006f, 5).AroundZ(18), Surfaces::Chrome);
    return ring;
}

Sculpture Brake(const WheelSize& size) {
    const float z = -size.dish - 0.05f;
    Sculpture brake;
    // The dark disc fills the rim, so that one does not look through the spokes into the hollow
    // tyre. The steel one stands 1 cm in front of it.
    brake.Add(Lathe({{size.rim, z}, {0, z}}, 20), Surfaces::Void);
    brake.Add(Lathe({{size.rim * 0.7f, z + 0.01f}, {0, z + 0.01f}}), Surfaces::Steel);
    return brake;
}

WheelSize SizeOf(const WheelDesign& design, bool isFront) {
    WheelSize size = isFront ? Front : Rear;
    if (!design.HasOwnTyre()) return size;
    // A big wheel measures 0.48 once the game has scaled its anchor.
    if (design.kind == WheelDesign::Kind::Big) size.radius = 0.48f / (isFront ? 0.96f : 0.95f);
    size.rim = size.radius - 0.085f;
    size.dish = isFront ? 0.04f : 0.06f;
    return size;
}

struct Layer {
    std::string tag;  ///< by which a finish is put on it
    std::function<Sculpture()> sculpt;
};

enum class Part { Main, FrontHoop, RearHoop, RearBeadlock };

/// Whether the chassis page sells a finish for this part of the wheel. A part that it does not keeps the look that it
/// is made with, whatever a finish digit that an earlier wheel left says.
bool TakesFinish(Part part, int id) {
    // Both ends of a range count, so {10, 10} means wheel 10 alone.
    const auto among = [id](std::initializer_list<std::pair<int, int>> ranges) {
        return std::ranges::any_of(ranges, [id](auto range) { return id >= range.first && id <= range.second; });
    };
    switch (part) {
        case Part::Main: return among({{0, 0}, {10, 22}, {30, 40}});
        case Part::FrontHoop: return among({{10, 10}, {16, 16}, {18, 22}, {30, 40}});
        case Part::RearHoop: return among({{10, 10}, {16, 16}, {19, 22}, {30, 40}});
        case Part::RearBeadlock: return among({{15, 16}, {19, 21}, {30, 40}});
    }
    return false;
}

/// The path is "Wheels/Tires" and a kind, or "Wheels/Wheels", "Front" or "Rear", two digits and perhaps a variant.
std::vector<Layer> LayersOf(std::string_view path, WheelSize& size) {
    const std::size_t digits = path.find_first_of("0123456789");
    if (digits == std::string_view::npos) {
        // The caller needs the size for placing the layer, so it is set on this route too. The
        // path is copied into the function, which may outlive the view.
        size = Rear;
        return {{"", [path = std::string(path)] { return RearTyre(path); }}};
    }
    const bool isFront = path.starts_with("Wheels/WheelsFront");
    // This is a copy, so the reversal below leaves the shared table alone. A number that does not
    // parse counts as wheel 0.
    WheelDesign design = WheelDesignOf(ParseInt(path.substr(digits, 2)).value_or(0));
    if (path.ends_with("_reversed")) design.sweep = -design.sweep;
    size = SizeOf(design, isFront);
    // Both assignments belong to the if. They come after SizeOf so that they override it: a front
    // radius of 0.37 gets a rim of 0.3.
    if (path.ends_with("Dragster")) size.rim = size.radius - 0.07f, size.width = 0.13f;

    const std::string axle = isFront ? "WheelFront" : "WheelRear";
    // Uses the id of the design found, not the number in the path, so an unknown wheel takes
    // finishes as wheel 0 does. Without a finish the tag is empty.
    const auto tag = [&](Part part, std::string_view name) {
        return TakesFinish(part, design.id) ? axle + std::string(name) : "";
    };
    std::vector<Layer> layers{{tag(Part::Main, "Main"), std::bind_front(Centre, size, design)},
                              {tag(isFront ? Part::FrontHoop : Part::RearHoop, "Hoop"), std::bind_front(Hoop, size)},
                              {"", std::bind_front(Brake, size)}};
    if (!isFront && design.kind != WheelDesign::Kind::Plain)
        layers.push_back({tag(Part::RearBeadlock, "Beadlock"), std::bind_front(Beadlock, size, design)});
    // Other rear wheels come without a tyre, since loose rear tyres are models of their own.
    if (isFront || design.HasOwnTyre()) layers.push_back({"", std::bind_front(Tyre, size)});
    return layers;
}

std::shared_ptr<Model> MakeWheel(std::string_view path) {
    WheelSize size{};
    std::vector<std::pair<std::string, MeshRef>> meshes;
    for (const Layer& layer : LayersOf(path, size)) {
        // The turn takes the face from +z to -x, and the move puts the outer wall at -outerWall. A
        // rear wheel then spans x from -0.3 to 0.05, a front one from -0.1 to 0.1.
        const auto place = [size](const Shape& shape) { return shape.TurnedY(-90).Moved({-size.outerWall, 0, 0}); };
        // Capturing by value copies the layer too, so the function does not depend on the list,
        // which ends with the loop.
        meshes.emplace_back(layer.tag, SculptedMesh(
                                           std::string(path), [=] { return layer.sculpt().Each(place); }, 0));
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

void RegisterWheels() { Resources::Register<Model>("Wheels/", MakeWheel, Resources::Keeping::WhileUsed); }

}  // namespace kestrune
