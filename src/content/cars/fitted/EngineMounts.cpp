/*
 * Lists the engines of a body, with the clear covers and supercharger inlets that closed bodies
 * can have. An engine is an induction paired with a Mounting, which sets its height and whether
 * the block is shown. ShapeEngine, AddButterflies and ClearCover each add the mounting's rise to
 * EnginePlace, so engine, throttle plates and cover stay together. The recipe names carry the
 * mounting, and ListEngines decides which pairs a body offers.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "content/cars/body/Dresser.h"
#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"
#include "content/parts/Engines.h"
#include "platform/render/Renderer.h"

namespace kestrune::Cars {
namespace {

/// How an engine is shown.
struct Mounting {
    float rise;  ///< m from its usual height
    bool whole;  ///< the block too, and not only what comes through the hood
};

constexpr Mounting ThroughFlatHood{0, false}, ThroughCowl{0.08f, false}, InOpenBay{-0.1f, true}, Exposed{0, true};

Assembly ShapeEngine(const BodySpec& body, Induction induction, Mounting mounting) {
    Sculpture engine = SculptInduction(induction);
    if (mounting.whole) engine.Add(SculptLongBlock());
    const Mat4 place = glm::translate(Mat4(1), EnginePlace(body) + Vec3(0, mounting.rise, 0));
    Assembly assembly;
    // Negating x and z is a half turn about the upright axis, from the engine's own direction to
    // the drawing's. It is applied before the translation, so the engine turns on the spot, and
    // two negations leave the faces the right way out.
    assembly.sculptures[Finish::Solid].Add(engine, glm::scale(place, {-1, 1, -1}));
    return assembly;
}

void AddButterflies(const Fitter& fitter, Induction induction, Mounting mounting) {
    const std::optional<Vec3> shaft = ThrottleShaft(induction);
    if (!shaft) return;
    // Static, so the plates are made once, on first use, and shared by the cars that follow.
    static const MeshRef Plates = SculptedMesh("Butterflies", SculptThrottlePlates, 0);
    // The shaft's z is negated to match the half turn in ShapeEngine; without that the plates
    // would sit at the wrong end of the engine.
    const Vec3 place = EnginePlace(fitter.body) + Vec3(0, shaft->y + mounting.rise, -shaft->z);
    // The game copies the parent's local angles to the plates, so the parent has none.
    Object& throttle = fitter.AddAnchor(fitter.root, "Throttle", place);
    throttle.SetLocalRotation({});
    // The plates go on through a plain Renderer and not AddMeshes, so the scale is set here.
    throttle.SetLocalScale(Vec3(CarScale));
    throttle.AddChild("Butterflies").Add<Renderer>(Plates);
}

Recipe Engine(Fitter::Facing facing, Induction induction, Mounting mounting) {
    // Induction and mounting are copied into the recipe, which is run after this function has
    // returned.
    return {facing, [=](Fitter& fitter) {
                fitter.AddMeshes({Finish::Solid},
                                 [=](const Coachwork& car) { return ShapeEngine(car.body, induction, mounting); });
                AddButterflies(fitter, induction, mounting);
            }};
}

/// The twin carburettors under a clear scoop.
Recipe ClearCover(Mounting mounting) {
    return MeshRecipe(Forward, {Finish::Solid, Finish::Glass}, [mounting](const Coachwork& car) {
        Assembly assembly = ShapeEngine(car.body, Induction::TunnelRam, mounting);
        const Vec3 base = EnginePlace(car.body) + Vec3(0, mounting.rise, 0);
        std::vector<Path> sections;
        for (const auto& [z, height] :
             {std::pair{-0.4f, 0.72f}, {-0.15f, 0.8f}, {0.2f, 0.76f}, {0.34f, 0.5f}, {0.42f, 0.04f}}) {
            sections.push_back(Oval(base + Vec3(0, 0, z), {0.42f, height}, 5));
        }
        Shape cover = Loft(sections);
        // The ovals are centred on the base, so their lower halves would hang in the engine; the
        // cut just above the base leaves the dome, and `sunk` keeps the edge for the bead.
        const Cut sunk = CutOut(cover, [&](Vec3 p) { return p.y - base.y - 0.02f; });
        assembly.Add(cover.TwoFaced(), Finish::Glass);
        // Only now may the front section be trimmed to an arch: Loft needed it whole, and from
        // here on it serves just for the rim's tube.
        std::erase_if(sections.front(), [&](Vec3 p) { return p.y < base.y - 0.01f; });
        sections.front().pop_back();
        assembly.Add(sunk.Bead(0.04f, 0.008f) + Tube(sections.front(), 0.007f), Surfaces::Aluminum);
        return assembly;
    });
}

/// The bell mouth of a centrifugal supercharger, breathing through the nose.
Recipe BoostInlet(Fitter::Facing facing, float radius) {
    return MeshRecipe(facing, {Finish::Solid}, [radius](const Coachwork& car) {
        const BodySpec& body = car.body;
        const BodyView view(body, car.skin, Feature::Side::Front);
        // At least `radius` + 0.2 up, so that on a low nose the bell still clears the ground: a
        // radius of 0.125 puts the centre no lower than 0.325.
        const float y = std::max(std::lerp(body.sill(body.start), body.belt(body.start), 0.62f), radius + 0.2f);
        // If the ray misses the skin, as it may through an opening, the body's foremost z is used.
        // The mouth then stands 0.1 ahead of that point.
        const Vec3 mouth =
            view.Hit(view.Skin(), {0, y}).value_or(SurfacePoint{{0, y, body.start}}).position - Vec3(0, 0, 0.1f);
        const float r = radius;
        Assembly assembly;
        const Shape bell = Lathe({{r * 0.8f, -0.4f},
                                  {r * 0.8f, -0.06f},
                                  {r * 1.02f, -0.012f},
                                  {r, 0.004f},
                                  {r * 0.88f, -0.004f},
                                  {r * 0.7f, -0.04f}});
        assembly.Add(bell.Aimed(mouth, {0, 0, -1}), Surfaces::Aluminum);
        // The dark disc is slightly wider than the throat, 0.72 against 0.7 of the radius, so no
        // gap shows round its edge.
        assembly.Add(Lathe({{r * 0.72f, -0.04f}, {0, -0.04f}}).Aimed(mouth, {0, 0, -1}), Surfaces::Void);
        // The vanes run from 0.03 to 0.69 of the radius, within the throat, and stand just in
        // front of the disc.
        const Shape vanes = Box({0, r * 0.36f, -0.035f}, {0.012f, r * 0.66f, 0.006f}).AroundZ(9);
        assembly.Add((vanes + Ellipsoid({0, 0, -0.03f}, Vec3(r * 0.4f), 10)).Aimed(mouth, {0, 0, -1}),
                     Surfaces::Chrome);
        return assembly;
    });
}

void ListBoostInlets(const BodySpec& body, Recipes& recipes) {
    const bool isSplit = body.id == Special::SplitScoops;
    for (const std::string ending : {"", "_2"}) {
        // The second round, with the "_2" names, is for the split body alone.
        if (!ending.empty() && !isSplit) break;
        recipes["SmallBoost" + ending] = BoostInlet(isSplit ? Forward : Turned, 0.085f);
        recipes["BigBoost" + ending] = BoostInlet(isSplit ? Forward : Turned, 0.125f);
        recipes["NoBoost" + ending] = {Forward, [](Fitter&) {}};  // our noses are whole without an inlet
    }
}

}  // namespace

// The open engine is a side-view point, so its x becomes z here. The other bodies hang the engine
// from the hood's centre, which ties its height to the hood's.
Vec3 EnginePlace(const BodySpec& body) {
    return body.open ? Vec3(0, body.open->engine.y, body.open->engine.x) : HoodCentre(body) - Vec3(0, 0.04f, 0);
}

void ListEngines(const BodySpec& body, Recipes& recipes) {
    using enum Induction;
    const std::map<std::string, Induction> numbered = {
        {"01", DualPlane}, {"02", Injection},  {"03", SinglePlane}, {"04", TunnelRam},       {"05", Stacks},
        {"06", SideDraft}, {"07Roots", Roots}, {"07Screw", Screw},  {"08", BoostedInjection}};
    const std::map<std::string, Induction> boosted = {
        {"Single", SingleTurbo}, {"Twins", TwinTurbos}, {"Cent", Centrifugal}};
    for (const auto& [name, induction] : numbered) {
        const std::string engine = "Engine" + name;
        recipes[body.open ? engine : engine + "Garage"] =
            Engine(Turned, induction, body.open ? Exposed : ThroughFlatHood);
        // Only inductions with a throttle shaft get a cowl version, so a closed body lists
        // Engine01CowlGarage only if ThrottleShaft returns a value for DualPlane.
        if (!body.open && ThrottleShaft(induction))
            recipes[engine + "CowlGarage"] = Engine(Turned, induction, ThroughCowl);
        if (ShowsWholeBay(body)) recipes[engine + "GarageFull"] = Engine(Forward, induction, InOpenBay);
    }
    // These have no version that comes through a hood, so a closed body without a whole bay lists
    // none of them.
    for (const auto& [name, induction] : boosted) {
        if (body.open) recipes["Engine" + name] = Engine(Turned, induction, Exposed);
        if (ShowsWholeBay(body)) recipes["EngineFull" + name] = Engine(Forward, induction, InOpenBay);
    }
    if (body.open) return;
    recipes["LexanFlat"] = ClearCover(ThroughFlatHood);
    recipes["LexanCowl"] = ClearCover(ThroughCowl);
    if (ShowsWholeBay(body)) recipes["LexanFlatFull"] = ClearCover(InOpenBay);
    ListBoostInlets(body, recipes);
}

}  // namespace kestrune::Cars
