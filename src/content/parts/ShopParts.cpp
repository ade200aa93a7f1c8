/*
 * Builds the engine shop's parts and registers each as a model named "EngineParts/" plus a name
 * and usually a number. RegisterShopParts passes sculpting functions to RegisterRange, which ties
 * each to its index and hands it to RegisterPart, where it becomes a mesh and a model. For graded
 * parts the index is the grade, which changes sizes and surfaces; for the others it selects an
 * entry in a table. Whole engines and boosters reuse the sculptures of the engine models. Holes
 * are dark pieces that stand a millimetre or two proud of the face around them.
 */
#include "content/parts/ShopParts.h"

#include <fmt/format.h>

#include "content/mesh/Solids.h"
#include "content/parts/Engines.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

// Parts on the counter of the engine shop. Each is seen from +x and +z; `grade` runs from 0 to 2.
namespace kestrune {
namespace {

using namespace Surfaces;

const Surface Iron{Vec3(0.17f), 0.5f, 0.55f}, Machined{Vec3(0.8f), 0.8f, 0.3f}, Orange = Gloss(0xe0500c);
const Vec3 Cylinders{0, 0, 0.125f};  ///< from one bore to the next
// One and a half spacings behind the middle, so the four bores lie at -0.1875, -0.0625, 0.0625 and
// 0.1875, centred on z = 0.
constexpr float FirstBore = -0.1875f;

// Any grade other than 0 or 1 gives gold. The references stay valid because the surfaces live at
// namespace scope.
const Surface& Metal(int grade) { return grade == 0 ? Iron : grade == 1 ? Machined : Gold; }

/// A short cylinder along an axis.
Shape Puck(Vec3 centre, Vec3 length, float radius, int sides = 20) {
    // `length` gives both the direction and the full length, half of it to each side of the
    // centre.
    return Cylinder(centre - length / 2.0f, centre + length / 2.0f, radius, sides);
}

Sculpture Block(int grade) {
    const Surface& casting = grade == 0 ? Orange : grade == 1 ? Iron : Aluminum;
    // The deck rises with the grade, 0.26, 0.285 and 0.31, and the pieces on it take their height
    // from this value.
    const float deck = 0.26f + 0.025f * grade;
    Sculpture bank;
    bank.Add(Box({0, deck / 2, 0}, {0.17f, deck, 0.54f}, 0.012f), casting);
    bank.Add(Box({0, deck, 0}, {0.165f, 0.006f, 0.535f}), Machined);
    // The discs reach 4.5 mm above the deck line and the machined plate only 3 mm, so the bores
    // stay visible. The largest radius, 0.056, is still less than half the spacing of 0.125.
    bank.Add(Puck({0, deck, FirstBore}, {0, 0.009f, 0}, 0.05f + 0.003f * grade).Repeated(4, Cylinders), Void);
    // Starts half a spacing before the first bore, so the five holes on each side fall between and
    // beyond the four bores.
    bank.Add(Puck({0.066f, deck, -0.25f}, {0, 0.009f, 0}, 0.007f).Repeated(5, Cylinders).BothSides(), Void);
    bank.Add(Puck({0.085f, deck * 0.65f, -0.16f}, {0.006f, 0, 0}, 0.022f).Repeated(3, {0, 0, 0.16f}), Gold);
    // The bank is built upright with all its details, then leaned towards +x and mirrored, so both
    // banks match.
    Sculpture block = bank.Each([](const Shape& shape) { return shape.TurnedZ(-45).BothSides(); });
    block.Add(Box({0, 0.02f, 0}, {0.24f, 0.24f, 0.55f}, 0.02f) + Box({0, -0.1f, 0}, {0.3f, 0.02f, 0.55f}), casting);
    for (const auto& [y, radius] : {std::pair{-0.04f, 0.045f}, {0.08f, 0.028f}}) {
        block.Add(Puck({0, y, 0.275f}, {0, 0, 0.012f}, radius + 0.012f), Machined);
        // 4 mm thicker than the ring about the same centre, so it shows 2 mm in front of it.
        block.Add(Puck({0, y, 0.275f}, {0, 0, 0.016f}, radius), Void);
    }
    return block;
}

Shape Spring(float radius, float height, int turns) {
    constexpr int StepsPerTurn = 12;
    Path coil;
    // Includes the last step, so the coil ends at its full height: four turns make 49 points. The
    // products below start with a float, which keeps the divisions from being cut to whole
    // numbers.
    for (int step = 0; step <= turns * StepsPerTurn; ++step) {
        const float angle = glm::radians(360.0f * step / StepsPerTurn);
        coil.emplace_back(radius * std::cos(angle), height * step / (turns * StepsPerTurn), radius * std::sin(angle));
    }
    return Tube(coil, radius * 0.18f, {.sides = 6});
}

Sculpture Heads(int grade) {
    // Two valves to a cylinder, so half the bore spacing: eight of them run from z = -0.22 to
    // 0.2175.
    const Vec3 valves = Cylinders / 2.0f;
    Sculpture head, pair;
    head.Add(Box({}, {0.16f, 0.1f, 0.54f}, 0.012f), grade == 0 ? Orange : grade == 1 ? Iron : Aluminum);
    head.Add(Box({0.08f, 0, 0}, {0.006f, 0.075f, 0.52f}), Machined);
    // The openings grow with the grade, from 0.04 by 0.055 to 0.056 by 0.079, and still fit the
    // machined face and the bore spacing.
    head.Add(
        Box({0.08f, 0, FirstBore}, {0.01f, 0.04f + 0.008f * grade, 0.055f + 0.012f * grade}).Repeated(4, Cylinders),
        Void);
    // The coil starts at the head's top, y = 0.05, and ends at 0.105, just inside the retainer
    // added next.
    head.Add(Spring(0.02f, 0.055f, 4).Moved({0.02f, 0.05f, -0.22f}).Repeated(8, valves),
             grade == 2 ? BlueAnodized : Steel);
    head.Add(Puck({0.02f, 0.108f, -0.22f}, {0, 0.008f, 0}, 0.023f).Repeated(8, valves), grade == 0 ? Machined : Gold);
    pair.Add(head);
    // The second head stands further back and higher, so the first does not hide it from +x.
    pair.Add(head, glm::translate(Mat4(1), {-0.2f, 0.13f, 0}));
    return pair;
}

Sculpture Ignition(int grade) {
    Sculpture set;
    const Surface cap = grade == 0 ? Satin : RedAnodized;
    set.Add(Puck({0, 0.1f, 0}, {0, 0.2f, 0}, 0.014f) + Puck({0, 0.22f, 0}, {0, 0.05f, 0}, 0.05f), Machined);
    set.Add(Puck({0, 0.015f, 0}, {0, 0.03f, 0}, 0.022f, 10), Gold);
    set.Add(Puck({0, 0.27f, 0}, {0, 0.05f, 0}, 0.056f), cap);
    // Eight posts are set in a ring about z and then tipped up to stand on the cap, so the z of
    // 0.31 becomes their height.
    set.Add(Puck({0.04f, 0, 0.31f}, {0, 0, 0.035f}, 0.009f, 8).AroundZ(8).TurnedX(-90), cap);
    set.Add(Puck({0.06f, 0.07f, -0.12f}, {0, 0.14f, 0}, 0.035f), grade == 0 ? Chrome : Gloss(0xf0b400));
    set.Add(Puck({0.06f, 0.155f, -0.12f}, {0, 0.04f, 0}, 0.014f), Satin);
    // The lead runs from inside the cap to inside the coil's tower, which hides both of its ends.
    set.Add(
        Tube({{0, 0.29f, 0}, {0, 0.4f, 0}, {0.06f, 0.36f, -0.13f}, {0.06f, 0.17f, -0.12f}}, 0.005f, {.rounding = 3}),
        Orange);
    // Grade 1 adds a finned box and grade 2 a toothed wheel; grade 0 has only the distributor and
    // coil.
    if (grade == 1) {
        set.Add(Box({0, 0.05f, 0.14f}, {0.1f, 0.1f, 0.17f}, 0.008f), RedAnodized);
        set.Add(Box({0, 0.05f, 0.075f}, {0.11f, 0.11f, 0.006f}).Repeated(7, {0, 0, 0.022f}), Machined);
    } else if (grade == 2) {
        const Vec3 centre(0.03f, 0.09f, 0.14f), facing(1, 0, 0.4f);
        // The teeth reach from 0.077 to 0.093 off the axis, so their feet are sunk into the wheel,
        // whose radius is 0.082.
        const Shape teeth = Box({0, 0.085f, 0}, {0.012f, 0.016f, 0.01f}).AroundZ(24);
        set.Add((Puck({}, {0, 0, 0.012f}, 0.082f, 32) + teeth).Aimed(centre, facing), BlueAnodized);
        set.Add((Puck({}, {0, 0, 0.016f}, 0.02f) + Puck({0, 0.052f, 0}, {0, 0, 0.016f}, 0.012f).AroundZ(6))
                    .Aimed(centre, facing),
                Void);
    }
    return set;
}

Sculpture Crankshaft(int grade) {
    const float stroke = 0.038f + 0.006f * grade;
    // The upper edge lies 0.025 beyond the crank pin's centre, which is the pin's radius, so the
    // web just covers the pin at any stroke. The lower end is the counterweight and does not
    // change with the grade.
    const Shape web = Extrude({{-0.03f, stroke + 0.025f},
                               {0.03f, stroke + 0.025f},
                               {0.04f, 0},
                               {0.08f, -0.035f},
                               {0.05f, -0.075f},
                               {0, -0.088f},
                               {-0.05f, -0.075f},
                               {-0.08f, -0.035f},
                               {-0.04f, 0}},
                              0.02f);
    Sculpture crank;
    // The throws point to 0, 90, 270 and 180 degrees, so the outer two oppose each other, as do
    // the inner two. `z` moves on only after the webs and the pin of a throw are placed.
    for (float z = FirstBore; const float angle : {0, 90, 270, 180}) {
        // Two webs, 0.034 to either side of the bore's middle. Their inner faces are 0.048 apart,
        // so the 0.05 pin is sunk 1 mm into each.
        crank.Add(web.Moved({0, 0, z - 0.034f}).Repeated(2, {0, 0, 0.068f}).TurnedZ(angle), Metal(grade));
        crank.Add(Puck({0, stroke, z}, {0, 0, 0.05f}, 0.025f).TurnedZ(angle), Chrome);
        z += Cylinders.z;
    }
    // Five main journals between and beyond the throws, each long enough to run into the webs
    // beside it.
    crank.Add(Puck({0, 0, -0.25f}, {0, 0, 0.04f}, 0.031f).Repeated(5, Cylinders) +
                  Puck({0, 0, 0.3f}, {0, 0, 0.1f}, 0.018f) + Puck({0, 0, -0.275f}, {0, 0, 0.014f}, 0.055f),
              Chrome);
    return crank;
}

Sculpture Pistons(int grade) {
    Sculpture piston, pair;
    piston.Add(Puck({}, {0, 0.085f, 0}, 0.052f, 32), Machined);
    // The three rings stand 0.8 mm out of the piston, at y = 0.014, 0.023 and 0.032.
    piston.Add(Puck({0, 0.014f, 0}, {0, 0.003f, 0}, 0.0528f, 32).Repeated(3, {0, 0.009f, 0}), Gunmetal);
    // The pin is 2 mm longer than the piston is wide, and the dark core 2 mm longer again, so both
    // show at each side and the pin looks hollow.
    piston.Add(Puck({0, -0.014f, 0}, {0.106f, 0, 0}, 0.015f), Steel);
    piston.Add(Puck({0, -0.014f, 0}, {0.108f, 0, 0}, 0.009f), Void);
    if (grade > 0)
        piston.Add(Ellipsoid({0, 0.042f, 0}, {0.092f, grade == 1 ? 0.05f : 0.022f, 0.092f}, 24),
                   grade == 1 ? Machined : Gold);
    pair.Add(piston);
    pair.Add(piston, glm::translate(Mat4(1), {-0.1f, 0.035f, 0.055f}));
    return pair;
}

Sculpture Rods(int grade) {
    const float beam = 0.011f + 0.003f * grade;
    const auto eye = [](float inner, float outer) {
        // The profile returns to its first point, which makes a closed ring with a real hole, its
        // inner wall facing the axis.
        return Lathe({{inner, -0.012f}, {outer, -0.012f}, {outer, 0.012f}, {inner, 0.012f}, {inner, -0.012f}});
    };
    Sculpture rod, pair;
    // The beam starts at y = 0.03, outside the big eye's hole of 0.027, and ends at 0.145, inside
    // the small eye's ring but short of its hole. Neither opening is blocked.
    rod.Add(eye(0.027f, 0.039f) + eye(0.012f, 0.02f).Moved({0, 0.16f, 0}) +
                Extrude({{-beam * 2, 0.03f},
                         {beam * 2, 0.03f},
                         {beam, 0.06f},
                         {beam * 0.8f, 0.145f},
                         {-beam * 0.8f, 0.145f},
                         {-beam, 0.06f}},
                        0.018f) +
                Box({0.039f, 0, 0}, {0.016f, 0.046f, 0.022f}, 0.003f).BothSides(),
            grade == 0   ? Iron
            : grade == 1 ? Aluminum
                         : Machined);
    // 0.75 mm proud of the beam on each face, so the panel shows from both sides.
    rod.Add(Box({0, 0.095f, 0}, {beam * 0.8f, 0.075f, 0.0195f}), grade == 2 ? RedAnodized : Gunmetal);
    rod.Add(Puck({0.039f, -0.004f, 0}, {0, 0.062f, 0}, 0.006f, 6).BothSides() +
                eye(0.0105f, 0.013f).Scaled({1, 1, 1.1f}).Moved({0, 0.16f, 0}),
            Gold);
    for (const float side : {-1, 1})
        pair.Add(rod.Each([=](const Shape& shape) {
            // The rods are tilted and set apart before the turn about y, so that turn swings the
            // pair as one towards +x.
            return shape.TurnedZ(-12).Moved({side * 0.055f, 0, 0}).TurnedY(75);
        }));
    return pair;
}

Sculpture Valvetrain(int grade) {
    const Vec3 step(0, 0, 0.055f);
    Sculpture set;
    set.Add(Puck({}, {0, 0, 0.44f}, 0.012f) + Puck({0, 0, -0.2f}, {0, 0, 0.018f}, 0.026f).Repeated(3, {0, 0, 0.2f}),
            Chrome);
    for (int lobe = 0; lobe < 8; ++lobe) {
        // The whole-number division `lobe / 4` skips one place after the fourth lobe: lobe 3 is at
        // -0.04 and lobe 4 at 0.04, which leaves z = 0 to the middle journal.
        const float z = -0.16f + 0.04f * (lobe + lobe / 4);
        // The offset puck is stretched before it is turned, so the nose reaches about 0.031 and
        // the back only 0.016. Steps of 135 degrees give eight different directions.
        set.Add(Puck({0, 0.006f, z}, {0, 0, 0.016f}, 0.018f).Scaled({1, 1.3f, 1}).TurnedZ(lobe * 135), Metal(grade));
    }
    set.Add(
        Puck({0, 0, 0.225f}, {0, 0, 0.01f}, 0.055f) + Box({0, 0.057f, 0.225f}, {0.008f, 0.012f, 0.008f}).AroundZ(22),
        Steel);
    set.Add(Puck({0, 0.08f, -0.165f}, {0, 0.05f, 0}, 0.012f).Repeated(7, step) +
                Puck({0, 0.14f, -0.165f}, {0, 0.1f, 0}, 0.004f).Repeated(7, step),
            Machined);
    // Each rocker reaches over both its pushrod at x = 0 and its spring at x = 0.055, so these
    // must move together.
    set.Add(Box({0.025f, 0.195f, -0.165f}, {0.08f, 0.022f, 0.026f}, 0.008f).Repeated(7, step), grade == 0 ? Steel
                                                                                               : grade == 1
                                                                                                   ? RedAnodized
                                                                                                   : BlueAnodized);
    set.Add(Spring(0.015f, 0.05f, 4).Moved({0.055f, 0.133f, -0.165f}).Repeated(7, step), Machined);
    return set;
}

void AddPipe(const Path& path, float radius, Sculpture& exhaust) {
    // Needs at least two points, since the last two give the direction in which the pipe ends.
    const Vec3 end = path.back(), heading = DirectionOf(end - path[path.size() - 2]);
    exhaust.Add(Tube(path, radius, {.rounding = 3, .sides = 14}), Machined);
    // Reaches 2 mm beyond the pipe's end and covers 0.86 of its radius, leaving a rim of metal.
    exhaust.Add(Puck(end, heading * 0.004f, radius * 0.86f), Void);
}

/// Four pipes from a flange into one, which runs on along `tail`. With no tail they stay apart and sweep upwards.
Sculpture Header(const Path& tail) {
    Sculpture header;
    header.Add(Box({}, {0.012f, 0.07f, 0.5f}, 0.005f), Steel);
    for (int port = 0; port < 4; ++port) {
        const float z = FirstBore + Cylinders.z * port;
        if (tail.empty()) {
            AddPipe({{0, 0, z}, {0.1f, 0, z}, {0.14f, -0.26f, z}, {0.3f, -0.26f, z - 0.03f}, {0.42f, -0.08f, z - 0.1f}},
                    0.028f, header);
        } else {
            // Gathers the pipes two by two, 0.02 off the tail's centre each way; `port / 2` must
            // stay a whole-number division. The farthest edge lies 0.028 + 0.024 = 0.052 from the
            // centre, just within the tail's radius of 0.053.
            const Vec3 joint = tail[0] + Vec3(port % 2 - 0.5f, 0.5f - port / 2, 0) * 0.04f;
            AddPipe({{0, 0, z}, {0.12f, 0, z}, {joint.x, joint.y, z}, joint}, 0.024f, header);
        }
    }
    if (!tail.empty()) AddPipe(tail, 0.053f, header);
    return header;
}

Sculpture Muffler() {
    Sculpture exhaust;
    exhaust.Add(Box({}, {0.24f, 0.12f, 0.36f}, 0.055f), Aluminum);
    // This pipe and the two outlets start inside the case, so their near ends do not show.
    AddPipe({{0, 0, -0.15f}, {0, 0, -0.28f}, {0, 0.12f, -0.36f}}, 0.032f, exhaust);
    for (const float x : {-0.055f, 0.055f}) AddPipe({{x, 0, 0.15f}, {x, 0, 0.36f}}, 0.042f, exhaust);
    return exhaust;
}

Sculpture NitrousBottle() {
    Sculpture bottle;
    bottle.Add(Lathe({{0, 0},
                      {0.075f, 0},
                      {0.09f, 0.02f},
                      {0.09f, 0.36f},
                      {0.08f, 0.41f},
                      {0.05f, 0.45f},
                      {0.022f, 0.47f},
                      {0.022f, 0.49f}},
                     32),
               Gloss(0x1460e0));
    // The label and the stripe are open bands, 1 mm and 2 mm outside the body's radius of 0.09, so
    // each covers what lies beneath.
    bottle.Add(Lathe({{0.091f, 0.14f}, {0.091f, 0.28f}}, 32), Gloss(0xf0f0ea));
    bottle.Add(Lathe({{0.092f, 0.19f}, {0.092f, 0.23f}}, 32), Orange);
    bottle.Add(Puck({0, 0, 0.51f}, {0, 0, 0.07f}, 0.018f) + Puck({0.02f, 0, 0.51f}, {0.05f, 0, 0}, 0.011f), Gold);
    bottle.Add(Puck({0, 0, 0.55f}, {0, 0, 0.018f}, 0.036f, 10), Satin);
    // Built along z, the bottle is stood up and leaned back 15 degrees, away from a viewer at +z.
    return bottle.Each([](const Shape& shape) { return shape.TurnedX(-105); });
}

Sculpture CrateEngine(Induction induction) {
    Sculpture engine = SculptLongBlock();
    engine.Add(SculptInduction(induction));
    if (const auto shaft = ThrottleShaft(induction))
        engine.Add(SculptThrottlePlates(), glm::translate(Mat4(1), *shaft));
    for (const Vec3& port : ExhaustPorts) {
        // The four pipes of a side end at the same point, low at the rear.
        const Path pipe = {
            port, port + Vec3(0.11f, -0.04f, 0), {0.33f, -0.42f, port.z - 0.04f}, {0.3f, -0.44f, -0.36f}};
        engine.Add(Tube(pipe, 0.024f, {.rounding = 2}).BothSides(), Machined);
    }
    return engine;
}

Sculpture Blower() {
    Sculpture blower = SculptInduction(Induction::Roots);
    // Roots has a throttle shaft, so the optional can be read unchecked. With an induction that
    // has none this would be undefined.
    blower.Add(SculptThrottlePlates(), glm::translate(Mat4(1), *ThrottleShaft(Induction::Roots)));
    return blower;
}

void RegisterPart(std::string_view name, std::function<Sculpture()> sculpt) {
    constexpr float ShadeReach = 0.08f;  // m
    const std::string path = fmt::format("EngineParts/{}", name);
    const MeshRef mesh = SculptedMesh(path, std::move(sculpt), ShadeReach);
    const auto model = std::make_shared<Model>(Model{[mesh](Object& root) { root.Add<Renderer>(mesh); }});
    // Answers only to its exact path: asked for Internal10, the factory of Internal1 returns null.
    // Every request gets the same model.
    Resources::Register<Model>(path, [=](std::string_view wanted) { return wanted == path ? model : nullptr; });
}

/// Registers `count` models numbered from `first`, the nth of which is `sculpt(n)`.
void RegisterRange(std::string_view name, int first, int count, std::function<Sculpture(int)> sculpt) {
    // The name carries `first + n` but `sculpt` gets `n`: with first = 4, Internal5 is Pistons(1).
    // The copy of `sculpt` and `n` lets each closure outlive this call.
    for (int n = 0; n < count; ++n) RegisterPart(fmt::format("{}{}", name, first + n), [=] { return sculpt(n); });
}

}  // namespace

void RegisterShopParts() {
    using enum Induction;
    // These tables are static so that the lambdas below can use them without a capture, even after
    // this function returns. An entry's place sets its model's number, so inserting one renumbers
    // those after it.
    static constexpr std::array Intakes = {DualPlane, SinglePlane, TunnelRam, Stacks, SideDraft, Injection};
    static constexpr std::array Crates = {DualPlane, Injection, SinglePlane, TunnelRam,
                                          Stacks,    SideDraft, Roots,       TwinTurbos};
    static constexpr std::array Adders = {NitrousBottle, Blower, SculptTurbo, SculptCentrifugal};
    // The empty second entry gives Exhaust2 its separate upswept pipes. Any other tail needs two
    // points or more, the first of them in front of the foremost port.
    static const std::array<Path, 4> Tails = {
        Path{{0.14f, -0.24f, 0.27f}, {0.14f, -0.24f, 0.46f}}, Path{},
        Path{{0.14f, -0.2f, 0.27f}, {0.14f, -0.2f, 0.42f}, {0.38f, -0.2f, 0.44f}},
        Path{{0.14f, -0.24f, 0.27f}, {0.14f, -0.24f, 0.42f}, {0.34f, -0.22f, 0.44f}, {0.44f, 0.1f, 0.44f}}};

    RegisterRange("Block", 1, 3, Block);
    RegisterRange("Heads", 1, 3, Heads);
    RegisterRange("Ignition", 1, 3, Ignition);
    // The four kinds of internals share one name, so their ranges must not overlap: 1 to 3, 4 to
    // 6, 7 to 9 and 10 to 12.
    RegisterRange("Internal", 1, 3, Crankshaft);
    RegisterRange("Internal", 4, 3, Pistons);
    RegisterRange("Internal", 7, 3, Rods);
    RegisterRange("Internal", 10, 3, Valvetrain);
    RegisterRange("Intake", 1, Intakes.size(), [](int n) { return SculptInduction(Intakes[n]); });
    RegisterRange("Exhaust", 1, Tails.size(), [](int n) { return Header(Tails[n]); });
    RegisterRange("Boost", 1, Adders.size(), [](int n) { return Adders[n](); });
    RegisterRange("Crate", 1, Crates.size(), [](int n) { return CrateEngine(Crates[n]); });
    RegisterPart("Rear_Exhaust", Muffler);
}

}  // namespace kestrune
