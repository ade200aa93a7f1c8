/*
 * Shapes what surrounds the driver, and the driver too, and lists each as a mesh recipe. The
 * measures start from DriverHead, so the steering wheel, hands and cage follow when the head
 * moves. SteeringWheel is shared by Dashboard and Driver, which keeps the hands at the rim. The
 * cage is chosen by the roof: a closed car gets bars along its cabin, others get hoops round the
 * helmet, and one body can have both.
 */
#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"
#include "content/mesh/Solids.h"

namespace kestrune::Cars {
namespace {

constexpr float CageTube = 0.019f;  ///< m, radius
const Surface CagePaint{Vec3(0.32f), 0.3f, 0.3f};

// The wheel sits 0.52 ahead of the head, is pushed back to clear the windscreen, and last of all
// is held at least 0.25 from the head. With the head at 2.4 and the glass reaching 1.7, the first
// two give 1.88 and 2.0, and 2.0 stands; glass at 1.95 would ask for 2.25 and gets 2.15.
Vec3 SteeringWheel(const BodySpec& body) {
    const Vec3 head = DriverHead(body);
    const float z = std::max(head.z - 0.52f, body.cabin.cowl + body.cabin.bow + 0.3f);
    return {head.x, body.belt(z) - 0.02f, std::min(z, head.z - 0.25f)};
}

Assembly Dashboard(const Coachwork& car) {
    const BodySpec& body = car.body;
    const Vec3 wheel = SteeringWheel(body), column(0, 0.3f, 1);
    const float radius = body.open ? 0.11f : 0.16f, z = wheel.z - 0.2f;
    Assembly assembly;
    assembly.Add(Torus(radius, 0.028f, 20).Aimed(wheel, column), Surfaces::Satin);
    // Centred half a radius below the hub and one radius long, so each spoke just reaches from hub
    // to rim.
    const Shape spokes = Box({0, -radius / 2, -0.01f}, {0.03f, radius, 0.008f}).AroundZ(3);
    assembly.Add((spokes + Cylinder({0, 0, -0.25f}, {0, 0, 0.01f}, 0.025f, 8)).Aimed(wheel, column),
                 Surfaces::Aluminum);
    if (!body.open) {
        assembly.Add(Box({0, body.belt(z) - 0.04f, z}, {CabinBaseWidth(body, z) * 1.75f, 0.16f, 0.2f}, 0.05f),
                     Surfaces::Satin);
    }
    // The lift of 0.05 equals the casing's radius, so the instrument rests on the surface instead
    // of sinking in.
    const Vec3 tachometer(wheel.x * 0.45f, TopHeight(body, wheel.x, z) + 0.05f, z + 0.04f);
    assembly.Add(Cylinder(tachometer, tachometer + Vec3(0, 0, 0.07f), 0.05f), Surfaces::Aluminum);
    // The face lies at 0.072, just proud of the casing's end at 0.07, and the needle starts at
    // 0.073, so that no two surfaces share a plane.
    assembly.Add(Lathe({{0.042f, 0.072f}, {0, 0.072f}}, 12).Moved(tachometer),
                 Surfaces::Glowing({0.9f, 0.9f, 0.8f}, 0.4f));
    assembly.Add(Box({0, 0.015f, 0.074f}, {0.005f, 0.04f, 0.002f}).TurnedZ(50).Moved(tachometer),
                 Surfaces::RedAnodized);
    return assembly;
}

Assembly Driver(const Coachwork& car) {
    // The arms and torso are built with the head at the origin, hence the hands relative to it.
    // BothSides mirrors about x = 0 and must therefore come before the move to the head's place.
    const Vec3 head = DriverHead(car.body), hands = SteeringWheel(car.body) - head;
    const float shoulder = car.body.open ? 0.14f : 0.19f;
    const Shape arm =
        Tube({{shoulder, -0.22f, 0.03f}, {shoulder + 0.02f, -0.4f, hands.z / 2}, hands + Vec3(0.13f, 0, 0.03f)}, 0.042f,
             {.rounding = 1});
    Assembly assembly;
    assembly.Add(Ellipsoid(head, {0.23f, 0.25f, 0.27f}, 20), Finish::Helmet);
    assembly.Add(Ellipsoid(head + Vec3(0, 0.012f, -0.045f), {0.205f, 0.11f, 0.2f}), Surfaces::Gloss(0x050505));
    assembly.Add((Box({0, -0.38f, 0.03f}, {shoulder * 2, 0.5f, 0.2f}, 0.09f) + arm.BothSides()).Moved(head),
                 Surfaces::Dull(0x24262e));
    return assembly;
}

/// The bars of a car with a roof, on one side.
Shape RoofCage(const BodySpec& body) {
    const Cabin& cabin = body.cabin;
    const float z = std::min(DriverHead(body).z + 0.27f, cabin.roofEnd - 0.1f), top = WindowTop(cabin) - 0.015f;
    const float floor = body.belt(z) - 0.35f, side = CabinBaseWidth(body, z) - 0.12f, eave = cabin.width - 0.08f;
    const float dash = cabin.cowl + cabin.bow + 0.2f, dashSide = CabinBaseWidth(body, dash) - 0.1f;
    // The stay's foot is 0.6 behind the hoop, but no more than six tenths of the way to the
    // cabin's end: from 2.5 with the end at 3.2 it stops at 2.92.
    const float stay = std::min(z + 0.6f, std::lerp(z, cabin.end, 0.6f));
    // The path ends at x = 0, where it meets its mirror image to close the hoop.
    const Path hoop = {{side, floor, z}, {side, body.belt(z), z}, {eave, top, z}, {eave - 0.15f, top, z}, {0, top, z}};
    const Path front = {{dashSide, floor, dash},
                        {dashSide, body.belt(dash), dash},
                        {eave, top - 0.02f, cabin.roofStart + cabin.bow * 0.55f + 0.1f},
                        {eave - 0.02f, top - 0.01f, z - 0.2f},
                        {eave - 0.02f, top - 0.01f, z}};
    // The diagonal and the rear stay start inside the hoop's upper corner and use thinner tube,
    // 0.8 of CageTube.
    return Tube(hoop, CageTube, {.rounding = 2}) + Tube(front, CageTube, {.rounding = 1}) +
           Tube({{eave - 0.06f, top - 0.02f, z}, {0, body.belt(z) - 0.1f, z}}, CageTube * 0.8f) +
           Tube({{eave - 0.1f, top - 0.02f, z}, {eave - 0.1f, body.belt(stay) - 0.05f, stay}}, CageTube * 0.8f);
}

/// Half of three hoops that close round the helmet.
Shape HelmetCage(const BodySpec& body) {
    const Vec3 head = DriverHead(body);
    const float top = head.y + 0.19f, side = 0.23f, floor = body.belt(head.z) - 0.15f;
    Shape cage = Tube({{0.09f, top, head.z - 0.14f}, {0.09f, top, head.z + 0.26f}, {0.17f, floor, head.z + 0.4f}},
                      CageTube, {.rounding = 2});
    // The feet spread further than the tops: offsets of -0.14, 0.04 and 0.2 put them at -0.224,
    // 0.064 and 0.32 from the head.
    for (const float offset : {-0.14f, 0.04f, 0.2f}) {
        const float z = head.z + offset;
        cage += Tube({{side + 0.03f, floor, z + offset * 0.6f}, {side, top - 0.05f, z}, {0.08f, top, z}, {0, top, z}},
                     CageTube, {.rounding = 2});
    }
    return cage;
}

Assembly Cage(const Coachwork& car, bool withHelmetCage) {
    const BodySpec& body = car.body;
    const bool hasRoof = body.cabin.roof == Cabin::Roof::Closed;
    Assembly assembly;
    if (hasRoof) assembly.Add(RoofCage(body).BothSides(), CagePaint);
    if (!hasRoof || withHelmetCage) {
        // HelmetCage is built about x = 0, so it is mirrored first and only then moved across to
        // the driver. Under a roof it drops by 0.09.
        const Shape cage = HelmetCage(body).BothSides().Moved({DriverHead(body).x, hasRoof ? -0.09f : 0, 0});
        assembly.Add(cage, hasRoof ? CagePaint : Surfaces::Chrome);
    }
    return assembly;
}

}  // namespace

void ListCockpit(const BodySpec& body, Recipes& recipes) {
    recipes["Dashboard"] = MeshRecipe(Turned, {Finish::Solid}, Dashboard);
    recipes["Driver"] = MeshRecipe(Turned, {Finish::Helmet, Finish::Solid}, Driver);
    // `false` matters only under a closed roof; a car without one gets the helmet cage either way.
    recipes["Cage"] = MeshRecipe(Turned, {Finish::Solid}, [](const Coachwork& car) { return Cage(car, false); });
    if (body.id == Special::ThreeCages) {
        recipes["Cage3Alt"] = MeshRecipe(Turned, {Finish::Solid}, [](const Coachwork& car) { return Cage(car, true); });
    }
}

}  // namespace kestrune::Cars
