/*
 * Builds the meshes of a car's hoods and lists them by name for one body. ListHoods picks the
 * designs that the body may have and wraps each in a recipe, whose modelling waits until it is
 * given a Coachwork. ShapeHood then works on one half of the car: it cuts the opening, adds the
 * fasteners and mirrors the result, and after that adds stripes and scoop, which arrive with both
 * sides made. Scoop and fasteners take their heights from the uncut hood through SkinHeight, so
 * they follow the body at hand.
 */
#include <numbers>

#include <fmt/format.h>

#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"
#include "content/mesh/Cut.h"
#include "content/mesh/Solids.h"

namespace kestrune::Cars {
namespace {

constexpr int FirstPremiumHood = 10;

/// A swelling of the hood. Its curves run from 0 at the hood's front edge to 1 at its rear.
struct Scoop {
    // Shares of the stretch of hood that ScoopSections measures out. The curves below don't read
    // these: they take t, which is 0 at `from` and 1 at `to`.
    float from, to;
    Curve height, width;  ///< m above the hood, and m from its own middle
    // Exponent of the superellipse that forms the section: 2 gives an ellipse, and higher values
    // push the corners out towards a box.
    float squareness = 4;
    float offset = 0;  ///< m from the centre line, for one of a pair
    float lift = 0;    ///< m by which its mouth stands clear of the hood
};

struct HoodDesign {
    std::optional<Scoop> scoop;
    bool pins = true;
    bool louvres = false;
    const char* opens = nullptr;  ///< what the name of its cut-out twin ends in, if it has one
};

// Starts flush and rises to 0.11 m, so ShapeScoop gives it a mouth at the rear end alone. It must
// stand above Designs, whose initializer copies it.
const Scoop Cowl{0.1f, 0.99f, {{{0, 0}, {0.35f, 0.065f}, {1, 0.11f}}}, {{{0, 0.22f}, {1, 0.3f}}}, 6};

const std::map<int, HoodDesign> Designs = {
    {0, {.pins = false, .opens = "Open"}},
    {1, {.opens = "Open"}},
    {2, {.scoop = Cowl, .opens = "Open"}},
    {3, {.scoop = Scoop{0.32f, 0.95f, {{{0, 0.12f}, {0.3f, 0.13f}, {1, 0}}}, {{{0, 0.27f}, {1, 0.25f}}}, 7}}},
    {4,
     {.scoop = Scoop{0.2f,
                     0.98f,
                     {{{0, 0.2f}, {0.4f, 0.24f}, {0.8f, 0.16f}, {1, 0}}},
                     {{{0, 0.15f}, {0.4f, 0.23f}, {1, 0.2f}}},
                     4,
                     0,
                     0.1f}}},
    {5,
     {.scoop = Scoop{0.14f,
                     1,
                     {{{0, 0.29f}, {0.35f, 0.32f}, {0.75f, 0.24f}, {1, 0.05f}}},
                     {{{0, 0.13f}, {0.45f, 0.27f}, {1, 0.17f}}},
                     2.6f,
                     0,
                     0.17f}}},
    {6, {.scoop = Scoop{0.04f, 0.99f, {{{0, 0}, {0.3f, 0.13f}, {1, 0.2f}}}, {{{0, 0.24f}, {1, 0.36f}}}, 4}}},
    {7, {.scoop = Scoop{0.3f, 0.9f, {{{0, 0.07f}, {0.3f, 0.075f}, {1, 0}}}, {{{0, 0.11f}, {1, 0.09f}}}, 5, 0.2f}}},
    {10, {.louvres = true, .opens = "OpenFlat"}},
    {11,
     {.scoop = Scoop{0.08f,
                     0.99f,
                     {{{0, 0}, {0.15f, 0.09f}, {0.45f, 0.125f}, {1, 0.05f}}},
                     {{{0, 0.08f}, {0.15f, 0.25f}, {0.45f, 0.34f}, {1, 0.24f}}},
                     2.4f},
      .opens = "Open"}},
    {12,
     {.scoop = Scoop{0.15f,
                     0.95f,
                     {{{0, 0.085f}, {0.25f, 0.095f}, {1, 0}}},
                     {{{0, 0.1f}, {0.3f, 0.13f}, {1, 0.07f}}},
                     2.6f,
                     0.19f}}},
    {13,
     {.scoop = Scoop{0.42f,
                     0.9f,
                     {{{0, 0.09f}, {0.5f, 0.11f}, {0.9f, 0.08f}, {1, 0}}},
                     {{{0, 0.2f}, {0.5f, 0.24f}, {1, 0.18f}}},
                     3,
                     0,
                     0.03f},
      .louvres = true}},
};

// Drops a ray from 3 m up onto the hood mesh, which covers the side of positive x; hence the
// absolute value, and the millimetre that keeps the ray off the mesh's edge at the centre line.
// Where the ray misses, TopHeight answers instead.
float SkinHeight(const Coachwork& car, float x, float z) {
    const auto hit = car.hood.Hit({std::max(std::abs(x), 1e-3f), 3, z}, {0, -1, 0});
    return hit ? hit->position.y : TopHeight(car.body, x, z);
}

/// The sections of a scoop from front to back, each an arch whose feet are sunk into the hood.
std::vector<Path> ScoopSections(const Coachwork& car, const Scoop& scoop) {
    const BodySpec& body = car.body;
    const float rear = body.cabin.cowl - 0.05f, front = std::max(HoodStart(body), rear - 1.5f);
    // A body whose half-width here is under 0.62 m shrinks the scoop sideways: at 0.5 m the factor
    // is 0.81, and a scoop half-width of 0.22 m becomes 0.18 m.
    const float narrow = std::min(1.0f, body.width(HoodCentre(body).z) / 0.62f);
    const int rows = Segments(12, 6), columns = Segments(10, 4) * 2;
    std::vector<Path> sections(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        const float t = 1.0f * row / rows, z = std::lerp(front, rear, std::lerp(scoop.from, scoop.to, t));
        const float width = scoop.width(t) * narrow, middle = scoop.offset * narrow;
        // Where the height curve is 0 the crown ends 4 mm under the skin, so the two surfaces
        // don't coincide.
        const float top = SkinHeight(car, middle, z) + scoop.height(t) - 0.004f;
        // A scoop with lift is raised in full up to t = 0.05, then eases down onto the hood by t =
        // 0.42.
        const float clear = scoop.lift > 0 ? (scoop.lift + 0.05f) * Ease(0.42f, 0.05f, t) : 0;
        // The foot goes 2 cm below the skin at the scoop's side, but stays at least 1 cm under the
        // crown, or the section would turn inside out.
        const float foot = std::min(SkinHeight(car, middle + width, z) - 0.02f + clear, top - 0.01f);
        // For design 4 at t = 0 on a level hood, `clear` is 0.15, the foot lies 0.13 m above the
        // skin and the crown 0.196 m, so the belly is held to 0.4 * 0.066 = 0.026 m.
        const float belly = std::min(clear, (top - foot) * 0.4f);
        for (int column = 0; column <= columns; ++column) {
            // The modulo brings the last column back to angle 0 exactly, so the ring closes
            // without a gap from rounding.
            const float angle = 2 * std::numbers::pi_v<float> * (column % columns) / columns;
            const auto squared = [&](float v) { return std::copysign(std::pow(std::abs(v), 2 / scoop.squareness), v); };
            const float rise = squared(std::sin(angle)), waist = foot + belly;
            sections[row].emplace_back(middle + width * squared(std::cos(angle)),
                                       waist + rise * (rise > 0 ? top - waist : belly + 0.005f), z);
        }
    }
    return sections;
}

/// A rolled lip round the end of a scoop, and the dark of its throat.
void AddMouth(const Path& rim, float facing, Assembly& assembly) {
    Shape throat;
    // The dark disc sits 4 mm inside the scoop, behind the lip. `facing` is -1 at the front end
    // and 1 at the rear.
    for (const Vec3& point : rim) throat.points.push_back({point - Vec3(0, 0, facing * 0.004f), {0, 0, facing}});
    for (size_t i = 2; i < rim.size(); ++i) throat.triangles.emplace_back(0, i - 1, i);
    assembly.Add(throat, Surfaces::Void);
    assembly.Add(Tube(rim, 0.008f, {.sides = 6, .capped = false}), Finish::Scoop);
}

Assembly ShapeScoop(const Coachwork& car, const Scoop& scoop, const Region& hole) {
    const std::vector<Path> sections = ScoopSections(car, scoop);
    Shape skin = Loft(sections);
    Assembly assembly;
    if (hole) {
        // The hole depends on x and z alone, so it lines up through hood and scoop. CutOut takes
        // it out of `skin` in place, which is why the skin is added afterwards.
        const Cut cut = CutOut(skin, hole);
        assembly.Add(cut.Bead(0.024f, 0.008f) + cut.Wall({0, -0.12f, 0}), Surfaces::Satin);
    }
    assembly.Add(skin, Finish::Scoop);
    if (scoop.height(0) > 0.02f) AddMouth(sections.front(), -1, assembly);
    if (scoop.height(1) > 0.02f) AddMouth(sections.back(), 1, assembly);
    // The loft is a full ring round the scoop's own middle, so a central scoop is already whole
    // and one set to the side needs its twin.
    return scoop.offset > 0 ? assembly.Mirror() : assembly;
}

void AddFasteners(const Coachwork& car, const HoodDesign& design, Assembly& half) {
    const BodySpec& body = car.body;
    const float centre = HoodCentre(body).z, x = (body.width(centre) - body.section.tumble) * 0.64f;
    if (design.pins) {
        const float z = HoodStart(body) + (body.nose.sweep + body.nose.point) * 0.4f + 0.13f;
        const Vec3 pin(x * 0.9f, SkinHeight(car, x * 0.9f, z), z);
        half.Add(Cylinder(pin - Vec3(0, 0.01f, 0), pin + Vec3(0, 0.006f, 0), 0.028f, 10) +
                     Cylinder(pin, pin + Vec3(0, 0.025f, 0), 0.007f, 6),
                 Surfaces::Chrome);
    }
    for (int slat = 0; design.louvres && slat < 7; ++slat) {
        const float z = centre - 0.26f + slat * 0.07f, y = SkinHeight(car, x, z);
        // The slope of the skin over the next 5 cm outwards: a fall of 5 mm gives about -5.7
        // degrees, and the slat is laid along it.
        const float tilt = glm::degrees(std::atan2(SkinHeight(car, x + 0.05f, z) - y, 0.05f));
        half.Add(Box({}, {x * 0.36f, 0.008f, 0.06f}).TurnedX(-18).TurnedZ(tilt).Moved({x, y + 0.008f, z}),
                 Surfaces::Satin);
    }
}

Assembly ShapeHood(const Coachwork& car, const HoodDesign& design, bool isOpen) {
    const float engine = HoodCentre(car.body).z;
    const Region hole = [&](Vec3 p) {
        return RoundedRectangle({p.x, p.z}, {0, engine - 0.04f}, {0.38f, 0.68f}, 0.07f);
    };
    Assembly assembly;
    Shape panel = car.hood;
    if (isOpen) {
        // The cut comes before the panel is added and the stripes are traced, or they would cover
        // the opening.
        const Cut cut = CutOut(panel, hole);
        assembly.Add(cut.Bead(0.024f, 0.008f) + cut.Wall({0, -0.15f, 0}), Surfaces::Satin);
        // The piece cut out goes back 15 cm lower, at the foot of the wall, as the dark floor of
        // the well.
        assembly.Add(cut.piece.Moved({0, -0.15f, 0}), Surfaces::Void);
    }
    AddFasteners(car, design, assembly);
    assembly.Add(panel, Finish::Hood);
    // What has been added so far is one half. The stripes and scoop below have both sides already
    // and would be doubled if they were added above this.
    assembly.Mirror();
    if (car.body.stripes) assembly.Add(RacingStripes(car.body, panel), Finish::Stripes);
    if (design.scoop) assembly.Add(ShapeScoop(car, *design.scoop, isOpen ? hole : Region()));
    return assembly;
}

/// What shows in place of a hood: a sheet floor, the radiator and the bars of the frame.
Assembly ShapeOpenBay(const Coachwork& car) {
    const BodySpec& body = car.body;
    const float front = HoodStart(body) + 0.3f, cowl = body.cabin.cowl, top = body.belt(front) - 0.03f;
    Assembly half;
    half.Add(car.hood.Moved({0, -0.28f, 0}), Surfaces::Dull(0x4a4d55));
    half.Add(Box({0, top - 0.14f, front}, {0.7f, 0.3f, 0.08f}, 0.015f), Surfaces::Aluminum);
    half.Add(
        Tube({{0.12f, top - 0.04f, front}, {0.12f, top, front + 0.2f}, EnginePlace(body) + Vec3(0.05f, -0.16f, -0.25f)},
             0.022f, {.rounding = 1}),
        Surfaces::BlueAnodized);
    half.Add(Tube({{0.52f, body.belt(cowl) - 0.04f, cowl + 0.1f},
                   {0.5f, body.belt(body.front.z) - 0.03f, body.front.z},
                   {0.36f, top - 0.1f, front}},
                  0.02f, {.rounding = 1}),
             Surfaces::Chrome);
    return half.Mirror();
}

Recipe HoodRecipe(const BodySpec& body, int id, bool isOpen) {
    std::vector finishes{Finish::Hood, Finish::Scoop, Finish::Solid};
    if (body.stripes) finishes.push_back(Finish::Stripes);
    // This wins over isOpen, so on such a body Hood0 and its open twin both show the bare bay.
    const bool isAbsent = id == 0 && ShowsWholeBay(body);
    // The game fits the engine through this one without asking for an open hood.
    const HoodDesign& design = Designs.at(body.id == Special::TwoEngines && id == 3 ? 1 : id);
    isOpen |= body.id == Special::TwoEngines && id == 3;
    // The lambda outlives this call, yet may hold `design` by reference because the entry belongs
    // to Designs, which lasts as long as the program.
    return MeshRecipe(Forward, finishes, [&design, isOpen, isAbsent](const Coachwork& car) {
        return isAbsent ? ShapeOpenBay(car) : ShapeHood(car, design, isOpen);
    });
}

}  // namespace

void ListHoods(const BodySpec& body, Recipes& recipes) {
    if (body.open) return;
    const int lastStandard = body.id == Special::TwoEngines ? 7 : 5;
    for (const auto& [id, design] : Designs) {
        // With premiumHoods at 2, hoods 10 and 11 pass while 12 and 13 do not. Hoods 6 and 7 pass
        // for TwoEngines alone.
        if (id > lastStandard && (id < FirstPremiumHood || id >= FirstPremiumHood + body.premiumHoods)) continue;
        recipes[fmt::format("Hood{}", id)] = HoodRecipe(body, id, false);
        if (design.opens) recipes[fmt::format("Hood{}{}", id, design.opens)] = HoodRecipe(body, id, true);
    }
}

}  // namespace kestrune::Cars
