/*
 * Shapes the driver's half of a car body and then mirrors it into a whole one. One lofted skin is
 * kept uncut for fitting parts to, while its copy, the shell, passes from step to step: `CutOut`
 * takes pieces out of it and `Trace` only finds outlines to draw lines along. The regions given to
 * both are distances that are negative inside, so `std::max` of two of them is their overlap. What
 * each step makes goes into one shared assembly, and the shell itself joins it only after the last
 * feature has been cut.
 */
#include "content/cars/body/Coachwork.h"

#include "content/cars/body/Chassis.h"
#include "content/cars/body/Dresser.h"
#include "content/cars/body/Greenhouse.h"
#include "content/cars/body/Measures.h"
#include "content/cars/body/Shell.h"

namespace kestrune::Cars {
namespace {

constexpr float ArchGap = 0.04f;    ///< m around the standard tyre
constexpr float PanelGap = 0.009f;  ///< m

/// The distance from an arch's outline, seen from the side.
float FromArch(const BodySpec& body, const Axle& axle, float tyre, Vec3 p) {
    // The arch is centred 1 cm below the height of the axle.
    const float radius = tyre + ArchGap, rise = p.y - tyre + 0.01f;
    // Below the centre, heights count for only 0.3, so a point 0.3 m down is measured as 0.09 m
    // and the circle's sides drop almost straight.
    const Vec2 offset(std::abs(p.z - axle.z), std::max(rise, rise * 0.3f));
    // The `rise * 0.15f` makes the sides of the square form lean in towards the top.
    // `archSquareness` then blends from the circle at 0 to this form at 1.
    const float square = RoundedRectangle({offset.x + rise * 0.15f, offset.y}, {}, Vec2(2.06f, 1.92f) * radius, 0.2f);
    return std::lerp(glm::length(offset) - radius, square, body.archSquareness);
}

void CutArch(const BodySpec& body, const Axle& axle, float tyre, Shape& skin, Assembly& half) {
    // Only skin further out than `inner` is cut, which keeps the arch from running across the car
    // to the centre line.
    const float inner = axle.pod ? axle.track - axle.pod->width * 0.4f : 0.42f;
    const Cut arch = CutOut(skin, [&](Vec3 p) { return std::max(FromArch(body, axle, tyre, p), inner - p.x); });
    half.Add(arch.Bead(0.03f, 0.009f), Finish::Paint);
    // A pod needs no well, since `AddFenders` lines it with its own skin reversed.
    if (axle.pod) return;
    // The well is the arch's edge drawn 0.42 m inward, closed by a plate at x = 0.44 that reaches
    // from just above the sill to the top of the arch.
    const float floor = body.sill(axle.z) + 0.02f, top = tyre * 2 + ArchGap;
    Shape well =
        arch.Wall({-0.42f, 0, 0}) + Box({0.44f, (floor + top) / 2, axle.z}, {0.06f, top - floor, tyre * 2 + 0.2f});
    for (auto& [p, normal] : well.points) {
        if (p.x < 0.62f) p.y = std::min(p.y, body.belt(p.z) - 0.03f);  // stays under a low hood
    }
    half.Add(std::move(well), Surfaces::Void);
}

/// Cuts the arches, and returns the pods' uncut skins after joining them to the shell.
Shape AddFenders(const BodySpec& body, Shape& shell, Assembly& half) {
    // `uncutPods` takes each pod before its arch is cut and `pods` takes it afterwards, so the
    // order of the lines in the loop matters.
    Shape uncutPods, pods;
    for (const auto& [axle, tyre] : {std::pair{&body.front, FrontTyre}, {&body.rear, RearTyre}}) {
        if (axle->exposed) continue;
        if (!axle->pod) {
            CutArch(body, *axle, tyre, shell, half);
            continue;
        }
        Shape pod = LoftPod(body, *axle);
        uncutPods += pod;
        CutArch(body, *axle, tyre, pod, half);
        half.Add(pod.InsideOut().Inflated(0.004f), Surfaces::Void);
        pods += pod;
    }
    // Joined after the loop, so that an arch cut into the shell at one axle can't also cut the pod
    // of the other.
    shell += pods;
    return uncutPods;
}

void AddRunningBoard(const BodySpec& body, Assembly& half) {
    if (!body.rear.pod) return;
    // Without a front pod the board starts where the cabin ends, otherwise 10 cm behind the front
    // tyre.
    const float from = body.front.pod ? body.front.z + FrontTyre + 0.1f : body.cabin.end;
    const float to = body.rear.z - RearTyre - 0.06f, middle = (from + to) / 2, y = body.sill(middle) + 0.035f;
    const float outer = std::min(body.front.track, body.rear.track) + 0.01f;
    half.Add(Box({outer - 0.22f, y, middle}, {0.44f, 0.04f, to - from}, 0.018f), Finish::Paint);
    const Shape tread = Box({outer - 0.05f, y + 0.02f, middle}, {0.035f, 0.012f, (to - from) * 0.8f});
    half.Add(tread.Repeated(4, {-0.06f, 0, 0}), Surfaces::Rubber);
}

void AddDoors(const BodySpec& body, const Shape& shell, Assembly& half) {
    // Further doors start where the last one ended and are 0.85 m long.
    Vec2 door = DoorSpan(body);
    for (int count = 0; count < body.cabin.doors; ++count, door = {door.y, door.y + 0.85f}) {
        const float bottom = body.sill(door.x) + 0.09f;
        // The rectangle is 2 m tall, so with its bottom at 0.3 its top is at 2.3, above the body,
        // and only the sides and bottom leave a line. The second region keeps the door 7 cm away
        // from the rear arch, with the corner between them rounded.
        const Cut outline = Trace(shell, [&](Vec3 p) {
            const float panel =
                RoundedRectangle({p.z, p.y}, {(door.x + door.y) / 2, bottom + 1}, {door.y - door.x, 2}, 0.1f);
            return RoundedOverlap(panel, 0.07f - FromArch(body, body.rear, RearTyre, p), 0.05f);
        });
        half.Add(outline.Line(PanelGap), Surfaces::Void);
        const float z = door.y - 0.15f;
        // The ray comes in from the side, 15 cm ahead of the door's rear edge. If it misses the
        // door's piece, the door gets no handle.
        if (const auto hit = outline.piece.Hit({2, body.belt(z) - 0.12f, z}, {-1, 0, 0})) {
            half.Add(Box(hit->position, {0.044f, 0.022f, 0.13f}, 0.01f), body.windowTrim);
        }
    }
}

void AddDeckLid(const BodySpec& body, const Shape& shell, Assembly& half) {
    const float from = body.cabin.end + 0.05f, to = body.length - body.tail.round - Setback(body.tail, 0.7f, 1) - 0.06f;
    // A pickup has its bed here, and a deck shorter than 30 cm is left plain.
    if (body.bedStart || to - from < 0.3f) return;
    const Vec2 size((body.width(to) - body.section.tumble) * 1.6f, to - from);
    const Cut lid = Trace(shell, [&](Vec3 p) {
        // The height test leaves out all skin more than 8 cm below the belt, or the lid would also
        // be drawn on the underside.
        return std::max(RoundedRectangle({p.x, p.z}, {0, (from + to) / 2}, size, 0.08f), body.belt(p.z) - 0.08f - p.y);
    });
    half.Add(lid.Line(PanelGap), Surfaces::Void);
}

void AddMirror(const BodySpec& body, Assembly& half) {
    const float z = body.cabin.cowl + body.cabin.bow + 0.2f;
    const Vec3 foot(CabinBaseWidth(body, z) + 0.02f, ShoulderHeight(body, z) - 0.01f, z),
        head = foot + Vec3(0.1f, 0.085f, 0);
    const bool isChrome = body.windowTrim.finish == Finish::Trim;
    half.Add(Tube({foot, head}, 0.01f, {.sides = 6}), body.windowTrim);
    half.Add(Box(head, {isChrome ? 0.11f : 0.16f, 0.08f, 0.06f}, 0.03f), isChrome ? Finish::Trim : Finish::Paint);
}

// Reads `bedStart` without a check, so it may be called only for a body that has one.
void CutBed(const BodySpec& body, Shape& shell, Assembly& half) {
    const float from = *body.bedStart + 0.08f, to = body.length - body.tail.round - 0.07f - Setback(body.tail, 0.8f, 1);
    const float width = std::min(body.width(to), body.width(body.rear.z)) - body.section.tumble - 0.06f;
    const Cut bed = CutOut(shell, [&](Vec3 p) {
        return std::max(RoundedRectangle({p.x, p.z}, {0, (from + to) / 2}, {width * 2, to - from}, 0.06f),
                        body.belt(p.z) - 0.1f - p.y);
    });
    // The floor lies above the tubs of the rear wheels.
    const float floor = std::max(RearTyre * 2 + ArchGap + 0.03f, body.belt(body.rear.z) - 0.3f);
    // The wall ends 8 cm below the floor at the rear axle, so the floor's slab closes it without a
    // gap.
    half.Add(bed.Wall({0, floor - body.belt(body.rear.z) - 0.08f, 0}), Finish::Paint);
    half.Add(bed.Bead(0.04f, 0.01f), body.windowTrim);
    half.Add(Box({width / 2, floor - 0.01f, (from + to) / 2}, {width, 0.02f, to - from}), Surfaces::Dull(0x3a3c42));
    const Shape rib = Box({0.08f, floor, (from + to) / 2}, {0.03f, 0.016f, to - from - 0.1f});
    // The count is rounded down to stay on the floor: a half width of 0.7 gives 0.7 / 0.16 = 4
    // ribs.
    half.Add(rib.Repeated(static_cast<int>(width / 0.16f), {0.16f, 0, 0}), Surfaces::Aluminum);
    half.Add(Trace(shell, [&](Vec3 p) { return p.z - *body.bedStart; }).Line(0.016f), Surfaces::Void);
}

Shape CutHood(const BodySpec& body, Shape& shell, Assembly& half) {
    const Cabin& cabin = body.cabin;
    const float start = HoodStart(body), sweep = body.nose.sweep + body.nose.point;
    // Both ends curve with the square of the distance from the centre line. With a sweep of 0.1,
    // the front edge lies 2.5 cm further back halfway out and 10 cm at the full width.
    Cut hood = CutOut(shell, [&](Vec3 p) {
        const float width = body.width(p.z), across = Square(p.x / width);
        const float ends = std::max(start + sweep * across - p.z, p.z - cabin.cowl + 0.05f - cabin.bow * across);
        const float sides = p.x - (width - body.section.tumble) * 0.82f;
        return std::max(RoundedOverlap(ends, sides, 0.08f), body.belt(p.z) - 0.07f - p.y);
    });
    // The bay is at most 0.4 m deep and stops 3 cm above the sill: with 0.35 m between sill and
    // belt it is 0.32 m deep.
    const Vec3 bay(0, -std::min(0.4f, body.belt(start) - body.sill(start) - 0.03f), 0);
    half.Add(hood.Line(PanelGap), Surfaces::Void);
    half.Add(hood.Wall(bay), Surfaces::Satin);
    // A lowered copy of the hood is the bay's floor. The hood itself is not added to the assembly
    // but handed to the caller.
    half.Add(hood.piece.Moved(bay), Surfaces::Void);
    return std::move(hood.piece);
}

void AddSeat(const BodySpec& body, Assembly& half) {
    const Vec3 head = DriverHead(body);
    const Surface cloth = Surfaces::Dull(0x34363c);
    const float width = body.open ? 0.34f : 0.42f;
    // Turned about its own middle before it is moved. The straps get the same 10 degrees, so they
    // lie along the front of the backrest.
    half.Add(Box({}, {width, 0.56f, 0.1f}, 0.05f).TurnedX(10).Moved(head + Vec3(0, -0.4f, 0.15f)), cloth);
    half.Add(Box(head + Vec3(0, -0.05f, 0.2f), {0.22f, 0.2f, 0.08f}, 0.04f), cloth);
    const Shape strap = Box({0.08f, 0, -0.05f}, {0.05f, 0.5f, 0.012f}).BothSides();
    half.Add(strap.TurnedX(10).Moved(head + Vec3(0, -0.38f, 0.15f)), Surfaces::Dull(0xb01414));
}

}  // namespace

// The result keeps a reference to `body`, which must outlive it. An open car's `hood` stays empty.
Coachwork ShapeCoachwork(const BodySpec& body) {
    Coachwork car{.body = body, .skin = LoftShell(body)};
    Assembly& half = car.assembly;
    car.shell = car.skin;
    car.roof = AddGreenhouse(body, half);
    AddCockpitTub(body, car.shell, half);
    AddSeat(body, half);
    if (!body.open) {
        // Hood, doors and lid come before the fenders, while the shell has neither pods nor
        // arches, so their lines stay off the pods.
        car.hood = CutHood(body, car.shell, half);
        AddDoors(body, car.shell, half);
        AddDeckLid(body, car.shell, half);
        AddMirror(body, half);
    }
    if (body.bedStart) CutBed(body, car.shell, half);
    car.skin += AddFenders(body, car.shell, half);
    AddRunningBoard(body, half);
    AddChassis(body, half);

    // Features need the finished skin and shell, because a view copies what it sees when it is
    // first used.
    Dresser dresser(car, half, &car.shell);
    for (const Feature& feature : body.features) dresser.Add(feature);
    half.Add(car.shell, Finish::Paint);
    // Comes last, since whatever is added later would be on the driver's side only.
    half.Mirror();
    return car;
}

}  // namespace kestrune::Cars
