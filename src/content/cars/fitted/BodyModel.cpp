/*
 * Lists a recipe for each entry of a body's `models` and, when one is run, builds the car around
 * its root object. BuildBody adds smoke, bodywork, ground shadow, livery, wheels, colliders,
 * anchors and window lettering in turn. Points are worked out in the drawing's units, with z
 * growing towards the tail and positive x on the driver's side, and `Across` mirrors them. What
 * goes straight to a component is first taken to the car's space with CarScale or DrawingToCar.
 */
#include <fmt/format.h>

#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"
#include "content/mesh/Cut.h"
#include "content/parts/WheelSizes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"

namespace kestrune::Cars {
namespace {

constexpr int CarLayer = 10;
/// The probe reaches from the front tyre's leading edge to well behind it. The computer launches 0.35 s before the
/// green, so the quickest car must take that long to clear the beam.
constexpr float ProbeLength = 1.65f, ProbeReach = 0.37f;
constexpr float ColliderClearance = 0.36f;  ///< m; a slammed car on small tyres must not scrape
const Vec3 Across(-1, 1, 1);                ///< takes a point to the passenger's side

// The wall's width is in the car's scale, so it is divided by CarScale before it comes off the
// track. The hub stands one tyre radius high, which puts the foot of the wheel at y = 0.
Vec3 FrontHub(const BodySpec& body) {
    return {body.front.track - WheelSizes::FrontOuterWall / CarScale, FrontTyre, body.front.z};
}

Vec3 RearHub(const BodySpec& body) {
    return {body.rear.track - WheelSizes::RearOuterWall / CarScale, RearTyre, body.rear.z};
}

void AddWheels(const Fitter& fitter) {
    Object& contacts = fitter.root.AddChild("Contacts");
    Object& visuals = fitter.root.AddChild("Wheels");
    Object& bar = fitter.AddAnchor(contacts, "WheelieBar", WheelieMount(fitter.body));
    // Added after AddAnchor has placed the bar at its mount, so the offset counts in the parent's
    // units and not the drawing's.
    bar.SetLocalPosition(bar.LocalPosition() + WheelSizes::WheelieRoller);
    bar.Add<RaycastWheel>().radius = WheelSizes::WheelieRollerRadius;

    const Vec3 front = FrontHub(fitter.body), rear = RearHub(fitter.body);
    for (const auto& [name, hub] : {std::pair{"FrontLeft", front},
                                    {"FrontRight", front * Across},
                                    {"RearLeft", rear},
                                    {"RearRight", rear * Across}}) {
        RaycastWheel& wheel = fitter.AddAnchor(contacts, name, hub).Add<RaycastWheel>();
        // The hub's height doubles as the tyre's radius, so a change to FrontHub or RearHub alters
        // the size of the wheel as well as its place.
        wheel.radius = hub.y * CarScale;
        // The contact keeps the address of its visual, which hangs in the other tree, so the
        // visual must live as long as the wheel uses it.
        wheel.visual = &fitter.AddAnchor(visuals, std::string("Visual") + name, hub);
    }
}

void AddColliders(const Fitter& fitter) {
    const BodySpec& body = fitter.body;
    // A rear tyre that stands out behind the body lengthens the box; in front it reaches at least
    // to the hub.
    const float from = std::min(body.start, body.front.z), to = std::max(body.length, body.rear.z + RearTyre);
    const float top = body.cabin.height * CarScale;
    const Vec3 centre = DrawingToCar(body) * Vec4(0, 0, (from + to) / 2, 1);
    // The box runs from ColliderClearance up to the roof: with `top` at 1.36 it is 1.36 - 0.36 =
    // 1.0 high, and its centre is lifted by (1.36 + 0.36) / 2 = 0.86.
    fitter.root.Add<Collider>(Vec3(body.rear.track * 2 * CarScale, top - ColliderClearance, (to - from) * CarScale),
                              centre + Vec3(0, (top + ColliderClearance) / 2, 0));

    Object& probe = fitter.AddAnchor(fitter.root.AddChild("Probes"), "Stage", {0, FrontTyre, body.front.z});
    probe.tag = "Stage";
    probe.layer = CarLayer;
    // The centre is at 0.37 - 0.825 = -0.455, so along z the box spans -1.28 to 0.37 about the
    // hub, the positive end leading.
    probe.Add<Trigger>(Vec3(1.6f, 2 * ProbeReach, ProbeLength), Vec3(0, 0, ProbeReach - ProbeLength / 2));
}

/// Placed so that the tree shows: close behind the middle of the windscreen, or over an engine that stands in the way.
Vec3 DriverEyes(const BodySpec& body) {
    const Vec3 head = DriverHead(body);
    const Cabin& cabin = body.cabin;
    if (cabin.roof != Cabin::Roof::Closed) {
        // `engine` is a point in side view: its x lies along the car, hence the comparison with
        // the head's z. An engine ahead of the driver lifts the eyes to at least 0.5 above it: a
        // head at 0.9 behind an engine at 0.6 looks from 1.1.
        const bool isBehindEngine = body.open && body.open->engine.x < head.z;
        return {head.x, isBehindEngine ? std::max(head.y, body.open->engine.y + 0.5f) : head.y + 0.05f, head.z - 0.2f};
    }
    const float x = body.open ? cabin.width * 0.55f : head.x;
    return {x, std::lerp(TopHeight(body, x, cabin.cowl), WindowTop(cabin), 0.6f),
            cabin.roofStart + cabin.bow * 0.3f + 0.12f};
}

void AddAnchors(const Fitter& fitter) {
    const BodySpec& body = fitter.body;
    Object& root = fitter.root;
    fitter.AddAnchor(root, "ChuteLocation", ChuteMount(body));
    fitter.AddAnchor(root, "WheelieLocation", WheelieMount(body));
    // An open car takes the engine's position in place of the cowl's, and the purge then leaves
    // close to the middle instead of halfway out.
    const float cowl = body.open ? body.open->engine.x : body.cabin.cowl;
    const Vec3 purge(body.open ? 0.2f : body.width(cowl) * 0.5f, TopHeight(body, 0.4f, cowl), cowl);
    fitter.AddAnchor(root, "NitrousLeftLocation", purge, {0.6f, 1, 0.1f});
    fitter.AddAnchor(root, "NitrousRightLocation", purge * Across, {-0.6f, 1, 0.1f});
    root.AddChild("AccessoryParent");
    fitter.AddAnchor(root, "CameraTarget", {0, 0.45f, (body.front.z + body.rear.z) / 2});
    Camera& eyes = fitter.AddAnchor(root, "DriverSeatCamera", DriverEyes(body)).Add<Camera>();
    eyes.fieldOfView = 62;
    eyes.nearClip = 0.12f;

    if (!body.open) return;
    int number = 0;
    for (const auto& [tip, direction] : ZoomieTips(body)) {
        // The left anchor advances `number` and the right one reuses it, so the two must stay in
        // this order. Tips come front to back, which makes FireL1Location the foremost.
        fitter.AddAnchor(root, fmt::format("FireL{}Location", ++number), tip, direction);
        fitter.AddAnchor(root, fmt::format("FireR{}Location", number), tip * Across, direction * Across);
    }
}

void AddTyreSmoke(const Fitter& fitter) {
    // The sources are given to the particles directly and not through an anchor, so the conversion
    // from the drawing is done here.
    const Vec3 patch =
        DrawingToCar(fitter.body) * Vec4(fitter.body.rear.track - 0.1f, 0.15f, fitter.body.rear.z + 0.3f, 1);
    fitter.root.AddChild("TireSmoke")
        .Add<Particles>(ParticleStyle{.rate = 44,
                                      .sources = {patch, patch * Across},
                                      .velocity = {0, 0.6f, -3.2f},
                                      .scatter = 1.3f,
                                      .acceleration = {0, 0.7f, 0},
                                      .drag = 0.7f,
                                      .lifetime = 2.2f,
                                      .startRadius = 0.35f,
                                      .endRadius = 1.7f,
                                      .startColor = Color::Grey(0.93f).WithAlpha(0.55f)});
}

/// A point just off a side window: `up` runs from 0 at the belt to 1 at the roof.
SurfacePoint OnSideWindow(const BodySpec& body, float z, float up) {
    const Vec3 foot(CabinBaseWidth(body, z), body.belt(z) - 0.025f, z);
    const Vec3 head(body.cabin.width, body.cabin.height - body.cabin.dome, z);
    // The line from foot to head turned by a right angle, so that it points outwards. A foot at
    // (0.8, 0.9) and a head at (0.6, 1.3) give (0.4, 0.2) before scaling: out, and a little up
    // where the cabin leans in.
    const Vec3 normal = DirectionOf({head.y - foot.y, foot.x - head.x, 0});
    return {glm::mix(foot, head, up) + normal * 0.032f, normal};
}

/// The middle of the glass between z `foot` at the belt and z `head` at the roof.
SurfacePoint OnEndWindow(const BodySpec& body, float foot, float head, float up, float swell) {
    const Vec3 from(0, body.belt(foot) - 0.025f, foot), to(0, body.cabin.height - body.cabin.dome, head);
    // The sign of z follows the slope of the glass: a windscreen has its foot ahead of its head,
    // so the normal points forward, and a rear window the other way round.
    const Vec3 normal = DirectionOf({0, std::abs(head - foot), std::copysign(to.y - from.y, foot - head)});
    // `swell` is a share of the glass's run along the car, so 0.022 over a run of 0.5 lifts the
    // point by 0.011 to clear the bulge.
    return {glm::mix(from, to, up) + Vec3(0, swell * std::abs(head - foot), 0) + normal * 0.02f, normal};
}

void AddWindowTexts(const Fitter& fitter, Object& set, std::string_view gap) {
    const BodySpec& body = fitter.body;
    const Cabin& cabin = body.cabin;
    // On a short roof the middle wins over the 0.3 setback: from 2.0 to 2.4 the text stands at
    // 2.2, not 2.3.
    const float z = std::min(cabin.roofStart + 0.3f, (cabin.roofStart + cabin.roofEnd) / 2);
    const float height = (cabin.height - body.belt(z)) * CarScale;
    const Lettering number{.height = 0.12f, .room = {0.5f, height * 0.26f}};
    const Lettering name{.height = 0.11f, .room = {0.66f, height * 0.3f}};
    const auto onBothSides = [&](std::string_view word, const SurfacePoint& place, const Lettering& lettering) {
        // `gap` is part of the object's name: one set has "ClassLeft" and the other "Class Left".
        fitter.AddText(set, fmt::format("{}{}Left", word, gap), place, lettering);
        fitter.AddText(set, fmt::format("{}{}Right", word, gap), {place.position * Across, place.normal * Across},
                       lettering);
    };
    onBothSides("Class", OnSideWindow(body, z + 0.05f, 0.68f), number);
    onBothSides("Name", OnSideWindow(body, z, 0.36f), name);
    SurfacePoint front = OnEndWindow(body, cabin.cowl, cabin.roofStart, 0.68f, 0.022f);
    // The normal has no x, so the text can slide towards the passenger's side without being turned
    // again.
    front.position.x = -cabin.width * 0.42f;
    fitter.AddText(set, fmt::format("Class{}Front", gap), front, number);
}

void AddWindowStickers(const Fitter& fitter) {
    const Cabin& cabin = fitter.body.cabin;
    Object& plain = fitter.root.AddChild("WindowStickers");
    Object& styled = fitter.root.AddChild("Window Lettering");
    AddWindowTexts(fitter, plain, "");
    AddWindowTexts(fitter, styled, " ");
    fitter.AddText(styled, "Rear Sticker", OnEndWindow(fitter.body, cabin.end, cabin.roofEnd, 0.6f, cabin.hump),
                   {.height = 0.15f, .room = {cabin.width * 1.7f, 0.26f}});
    // Both sets start hidden, since they lie in the same places and would show through each other.
    plain.SetActive(false);
    styled.SetActive(false);
}

// Builds a flat grid on the ground, a little larger than the car, and shades each vertex by its
// distance from the outline of the body and tyres.
MeshData GroundShadow(const BodySpec& body) {
    constexpr int Columns = 20, Rows = 36;
    constexpr float Spread = 0.75f;  // m beyond the car
    const float from = std::min(body.start, body.front.z - FrontTyre),
                to = std::max(body.length, body.rear.z + RearTyre);
    const Mat4 toCar = DrawingToCar(body);
    const auto at = [&](int column, int row) {
        // The float factors keep the divisions from being whole-number ones, which would give 0 up
        // to the last row. Columns 0, 10 and 20 come out at -1, 0 and 1 times the half width.
        const Vec2 p((body.rear.track + Spread) * (2.0f * column / Columns - 1),
                     std::lerp(from - Spread, to + Spread, 1.0f * row / Rows));
        float distance = RoundedRectangle(p, {0, (from + to) / 2}, {OuterWidth(body, p.y) * 2, to - from}, 0.35f);
        for (const Axle* axle : {&body.front, &body.rear}) {
            // Taking the smaller distance joins the shapes into one outline, and the absolute x
            // lets a single rectangle serve both wheels of an axle.
            distance = std::min(
                distance, RoundedRectangle({std::abs(p.x), p.y}, {axle->track - 0.1f, axle->z}, {0.4f, 0.7f}, 0.2f));
        }
        // The fade ends at 0.75 - 0.1 = 0.65, before the grid does in front of and behind the car,
        // so the shadow has no hard edge there.
        return Vertex{.position = toCar * Vec4(p.x, 0, p.y, 1),
                      .occlusion = Square(Ease(-0.55f, Spread - 0.1f, distance))};
    };
    MeshData mesh;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            mesh.AddQuad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
        }
    }
    return mesh;
}

void AddLiveryObjects(const Fitter& fitter) {
    const BodySpec& body = fitter.body;
    const auto single = [&](Finish finish, auto shape) -> Object& {
        // Captures by value, so the function still works after `single` has returned and its
        // arguments are gone.
        const auto shaper = [=](const Coachwork& car) {
            Assembly assembly;
            assembly.Add(shape(car), finish);
            return assembly;
        };
        return *fitter.AddMeshes({finish}, shaper, LookOf(finish).objectName).front();
    };
    if (body.stripes) {
        Object& stripes =
            single(Finish::Stripes, [](const Coachwork& car) { return RacingStripes(car.body, car.shell + car.roof); });
        const auto decals = [](const Coachwork& car) { return FenderDecals(car, Finish::FrontStickers); };
        // On this body the decals hang under the stripes, so they move and hide with them.
        if (body.id == Special::SplitScoops)
            fitter.AddMeshes({Finish::FrontStickers}, decals, "Decals")[0]->SetParent(&stripes);
    }
    if (body.vinylTop) single(Finish::VinylTop, VinylRoof).name = "go_vinyltop";
    if (body.id == Special::VinylLivery && fitter.Name() == "BaseLowReal") single(Finish::VinylTop, VinylRoof);
    if (body.id == Special::Patchwork) {
        // DoorSkin gives the driver's door, so it is mirrored; the slight inflation keeps it from
        // flickering against the paint beneath.
        single(Finish::PassengerDoor, [](const Coachwork& car) { return DoorSkin(car).Inflated(0.0008f).Mirrored(); });
    }
    if (body.stickers.empty()) return;
    const auto decals = [](const Coachwork& car) { return FenderDecals(car, Finish::Stickers); };
    Object& stickers = *fitter.AddMeshes({Finish::Stickers}, decals, "Decals").front();
    const Vec2 door = DoorSpan(body);
    const float z = (door.x + door.y) / 2;
    // Just over halfway from sill to belt at the middle of the door, and 0.012 out from the body's
    // side.
    const Vec3 place(body.width(z) + 0.012f, std::lerp(body.sill(z), body.belt(z), 0.52f), z);
    for (const Vec3& side : {Vec3(1), Across}) {
        const Lettering lettering{.height = 0.24f, .look = TextLook::Outline, .room = {door.y - door.x, 0.3f}};
        fitter.AddText(stickers, "Door Lettering", {place * side, {side.x, 0, 0}}, lettering).text = body.stickers;
    }
}

void BuildBody(Fitter& fitter) {
    using enum Finish;
    const BodySpec& body = fitter.body;
    fitter.root.tag = "PlayerVehicle";
    fitter.root.layer = CarLayer;
    AddTyreSmoke(fitter);
    // `at` throws if the fitter's name is not a key of `models`; ListBodyModels takes the recipe
    // names from that same map. `added` is a reference into the body, which must outlive the
    // function.
    fitter.AddMeshes({Paint, Trim, Solid, Glass, HeadLamp, BrakeLamp, ReverseLamp},
                     [&added = body.models.at(fitter.Name())](const Coachwork& car) {
                         Assembly assembly = car.assembly;
                         assembly.Add(BoltOn(car, added));
                         assembly.Add(car.hood.BothSides(), Hood);
                         return assembly;
                     });
    fitter.root.AddChild("Shadow").Add<Renderer>(
        std::make_shared<Mesh>("Shadow", [&body](int) { return GroundShadow(body); }),
        Material{.shading = Shading::Shadow});
    AddLiveryObjects(fitter);
    AddWheels(fitter);
    AddColliders(fitter);
    AddAnchors(fitter);
    AddWindowStickers(fitter);
}

}  // namespace

// Only the keys are used here, because BuildBody looks up the features again by the fitter's name.
// A recipe already listed under the same name is replaced.
void ListBodyModels(const BodySpec& body, Recipes& recipes) {
    for (const auto& [name, features] : body.models) recipes[name] = {Forward, BuildBody};
}

}  // namespace kestrune::Cars
