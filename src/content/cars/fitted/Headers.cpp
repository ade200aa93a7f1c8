/*
 * Shapes exhaust systems as paths on the driver's side and lists them as recipes. One function per
 * style fills a Pipework, ShapePipes turns it into mirrored meshes, and Headers adds those
 * together with an anchor at each open end. ListHeaders picks the styles that suit the body.
 * ZoomieTips runs the same OpenZoomies as the Headers2 recipe of an open car, so whatever is
 * placed by it sits at the ends of those pipes.
 */
#include <fmt/format.h>

#include "content/cars/body/Measures.h"
#include "content/cars/fitted/Fitted.h"
#include "content/mesh/Solids.h"
#include "content/parts/Engines.h"

namespace kestrune::Cars {
namespace {

const Surface Stainless{{0.78f, 0.72f, 0.62f}, 1, 0.16f};

/// The pipes on the driver's side. Those that end in the open come first.
struct Pipework {
    // Each path needs at least two points, because TipOf takes the direction from the last two.
    std::vector<Path> outlets;
    float radius;
    std::vector<Path> primaries;
};

SurfacePoint TipOf(const Path& pipe) { return {pipe.back(), DirectionOf(pipe.back() - pipe[pipe.size() - 2])}; }

/// Where the four pipes leave the cylinder head, front to back.
Path Ports(const BodySpec& body) {
    Path ports;
    // The drop of 0.1 on a closed body matches the rise of -0.1 with which the whole engine is
    // mounted in an open bay. If one changes without the other, the pipes leave the head.
    const Vec3 engine = EnginePlace(body) - Vec3(0, body.open ? 0 : 0.1f, 0);
    // Only z is negated, which turns the ports to the drawing's direction but keeps them on the
    // driver's side.
    for (const Vec3& port : ExhaustPorts) ports.push_back(engine + port * Vec3(1, 1, -1));
    return ports;
}

/// The four primaries, gathered into a collector at `end`.
std::vector<Path> Primaries(const BodySpec& body, Vec3 end) {
    std::vector<Path> pipes;
    for (const Vec3& port : Ports(body)) {
        // Each pipe leaves its port sideways, then bends towards the collector 45 % of the way
        // along: a port at 1.0 and an end at 1.4 put the bend at 1.18.
        pipes.push_back(
            {port, port + Vec3(0.15f, -0.01f, 0), {end.x, end.y + 0.02f, std::lerp(port.z, end.z, 0.45f)}, end});
    }
    return pipes;
}

/// Where pipes come through the side: low behind the wheel, or from the hood's side above a running board.
Vec3 SideExit(const BodySpec& body) {
    const bool isNarrow = body.front.pod || body.front.exposed;
    const float z = body.front.z + FrontTyre + (body.front.pod ? 0.3f : 0.15f);
    if (body.front.pod) return {body.width(z), body.belt(z) - 0.26f, z};
    // Pods have returned by now, so `isNarrow` here means exposed wheels. Otherwise the exit moves
    // in with the tuck of the lower body and sits closer to the sill.
    return {body.width(z) - (isNarrow ? 0 : body.section.tuck * 0.6f), body.sill(z) + (isNarrow ? 0.2f : 0.07f), z};
}

Pipework SideZoomies(const BodySpec& body) {
    Pipework pipes{.radius = 0.03f};
    for (int i = 0; i < 4; ++i) {
        // A step of 0.085 with pipes 0.06 thick leaves 0.025 between neighbours.
        const Vec3 exit = SideExit(body) + Vec3(0, 0, 0.085f * i);
        pipes.outlets.push_back(
            {exit - Vec3(0.2f, 0, 0.03f), exit + Vec3(0.07f, -0.02f, 0), exit + Vec3(0.16f, 0.11f, 0.11f)});
    }
    return pipes;
}

Pipework FenderExit(const BodySpec& body) {
    const Vec3 exit = SideExit(body) + Vec3(0, 0.06f, 0.04f);
    return {{{exit - Vec3(0.25f, 0, 0.1f), exit + Vec3(0.07f, 0, 0.03f)}}, 0.06f};
}

Pipework BullHorns(const BodySpec& body) {
    Vec3 exit = SideExit(body);
    // Covered front wheels leave room for the pipe ahead of the tyre; the others keep the exit
    // behind it.
    if (!body.front.pod && !body.front.exposed) {
        const float z = body.front.z - FrontTyre - 0.14f;
        exit = {body.width(z) - body.section.tuck * 0.4f, body.sill(z) + 0.12f, z};
    }
    return {{{exit - Vec3(0.25f, 0, 0), exit + Vec3(0.09f, 0, 0), exit + Vec3(0.15f, 0.2f, 0.06f)}}, 0.052f};
}

Pipework Tailpipes(const BodySpec& body) {
    const Vec3 tip(0.5f, body.sill(body.length) - 0.01f, body.length + 0.02f);
    return {{{tip - Vec3(0, 0.06f, 0.7f), tip}}, 0.045f};
}

Pipework OpenZoomies(const BodySpec& body, float rise) {
    Pipework pipes{.radius = 0.029f};
    for (const Vec3& port : Ports(body)) {
        // The pipe first dips by 0.1 and `rise` counts from there: 0.24 ends 0.14 above the port,
        // while 0.06 ends 0.04 below it.
        pipes.outlets.push_back({port, port + Vec3(0.13f, -0.09f, 0), port + Vec3(0.24f, -0.1f, 0.04f),
                                 port + Vec3(0.35f, rise - 0.1f, 0.17f)});
    }
    return pipes;
}

Pipework OpenCollector(const BodySpec& body, Vec3 outlet) {
    // Ports run front to back, so the last is the rearmost and the collector lies behind them.
    const Vec3 collector = Ports(body).back() + Vec3(0.22f, -0.14f, 0.1f);
    // The outlet starts 0.05 ahead of the point where the primaries end, so the overlap hides the
    // joint. `outlet` is an offset from the collector, not a place on the car.
    return {{{collector - Vec3(0, 0, 0.05f), collector + Vec3(0, 0, 0.1f), collector + outlet}},
            0.055f,
            Primaries(body, collector)};
}

Pipework InBay(const BodySpec& body, Pipework pipes) {
    // The pipes were taken by value, so the system passed in stays without primaries and can still
    // be used for the closed hood.
    pipes.primaries = Primaries(body, Ports(body).back() + Vec3(0.22f, -0.2f, 0.15f));
    return pipes;
}

Assembly ShapePipes(const Pipework& pipes) {
    Assembly assembly;
    const float r = pipes.radius;
    for (const Path& pipe : pipes.outlets) {
        const auto [tip, direction] = TipOf(pipe);
        assembly.Add(Tube(pipe, r, {.rounding = 2, .sides = 10, .capped = false}), Stainless);
        // The tubes have no caps; this dark disc, set 0.012 inside the tip, closes the view. It is
        // wider than the trim ring's opening, 0.9 against 0.84 of the radius, so its edge stays
        // hidden.
        assembly.Add(Lathe({{r * 0.9f, -0.012f}, {0, -0.012f}}, 10).Aimed(tip, direction), Surfaces::Void);
        assembly.Add(Lathe({{r * 1.04f, -0.02f}, {r * 1.04f, 0}, {r * 0.84f, 0}, {r * 0.84f, -0.012f}}, 10)
                         .Aimed(tip, direction),
                     Finish::Trim);
    }
    for (const Path& pipe : pipes.primaries)
        assembly.Add(Tube(pipe, 0.024f, {.rounding = 2, .capped = false}), Stainless);
    return assembly.Mirror();
}

/// The game takes the tips by child index: the right ones from back to front, then the left. On a closed body the
/// two meshes come before them.
Recipe Headers(Fitter::Facing facing, Pipework pipes) {
    // The recipe owns its pipes, and the mesh function takes a further copy, so neither depends on
    // the other's lifetime.
    return {facing, [pipes = std::move(pipes)](Fitter& fitter) {
                const auto addMeshes = [&] {
                    fitter.AddMeshes({Finish::Solid, Finish::Trim},
                                     [pipes](const Coachwork&) { return ShapePipes(pipes); });
                };
                if (!fitter.body.open) addMeshes();
                for (const auto& [side, mirror] : {std::pair{'R', Vec3(-1, 1, 1)}, {'L', Vec3(1)}}) {
                    // Counts down to 1 and indexes with `number` - 1, because an unsigned counter
                    // could not pass below 0 to end the loop. Four outlets give TipR4 to TipR1,
                    // then TipL4 to TipL1; primaries get no anchor.
                    for (size_t number = pipes.outlets.size(); number > 0; --number) {
                        const auto [tip, direction] = TipOf(pipes.outlets[number - 1]);
                        fitter.AddAnchor(fitter.root, fmt::format("Tip{}{}", side, number), tip * mirror,
                                         direction * mirror);
                    }
                }
                if (fitter.body.open) addMeshes();
            }};
}

// Shared by ZoomieTips and Headers2; separate values would part the anchors from the pipes.
constexpr float BlownZoomieRise = 0.24f;  ///< m

}  // namespace

std::vector<SurfacePoint> ZoomieTips(const BodySpec& body) {
    std::vector<SurfacePoint> tips;
    for (const Path& pipe : OpenZoomies(body, BlownZoomieRise).outlets) tips.push_back(TipOf(pipe));
    return tips;
}

void ListHeaders(const BodySpec& body, Recipes& recipes) {
    if (body.open) {
        recipes["Headers2"] = Headers(Turned, OpenZoomies(body, BlownZoomieRise));
        recipes["Headers3"] = Headers(Turned, OpenCollector(body, {0.16f, 0.05f, 0.25f}));
        recipes["Headers4"] = Headers(Turned, OpenCollector(body, {0.1f, 0.32f, 0.2f}));
        recipes["Headers5"] = Headers(Turned, OpenZoomies(body, 0.06f));
        return;
    }
    const std::map<int, Pipework> systems = {{2, SideZoomies(body)},
                                             {3, FenderExit(body)},
                                             {4, body.id == Special::Police ? Tailpipes(body) : BullHorns(body)}};
    for (const auto& [level, pipes] : systems) {
        recipes[fmt::format("Headers{}", level)] = Headers(Turned, pipes);
        // With the whole bay in view the primaries show too, so this variant joins the outlets to
        // the engine's side.
        if (ShowsWholeBay(body)) recipes[fmt::format("HeadersFull{}", level)] = Headers(Turned, InBay(body, pipes));
    }
    if (ShowsWholeBay(body)) recipes["HeadersFull0"] = Headers(Turned, InBay(body, Tailpipes(body)));
    // Must follow the loop, since it replaces the Headers3 listed there with one that faces
    // Forward.
    if (body.id == Special::TwoEngines) {
        recipes["Headers0"] = Headers(Forward, Tailpipes(body));
        recipes["Headers3"] = recipes["Headers3Nitrous"] = Headers(Forward, FenderExit(body));
    }
}

}  // namespace kestrune::Cars
