#pragma once

#include "content/mesh/Sculpture.h"

// A V8 in the metres of a real one. The origin is the middle of the top of the intake manifold, and +z is forward.
namespace kestrune {

/// What feeds the engine, which is what tells one engine model from another.
enum class Induction {
    DualPlane,
    SinglePlane,
    TunnelRam,
    Stacks,
    SideDraft,
    Injection,
    BoostedInjection,
    Roots,
    Screw,
    SingleTurbo,
    TwinTurbos,
    Centrifugal,
};

/// Where the headers begin on the +x bank, front to back.
inline const std::array<Vec3, 4> ExhaustPorts = {
    {{0.24f, -0.15f, 0.19f}, {0.24f, -0.15f, 0.065f}, {0.24f, -0.15f, -0.06f}, {0.24f, -0.15f, -0.185f}}};

/// Block, heads and sump, without headers.
Sculpture SculptLongBlock();

/// Everything from the manifold up. Closed cars show only this, through a hole in the hood that spans x -0.19..0.19
/// and z -0.3..0.38 at y = 0.04. Turbos and centrifugal superchargers are only shown on a whole engine.
Sculpture SculptInduction(Induction induction);

/// Each about its own shaft, breathing from +z.
Sculpture SculptTurbo();
Sculpture SculptCentrifugal();

/// The middle of the shaft on which a blower's throttle plates turn.
std::optional<Vec3> ThrottleShaft(Induction induction);

/// The plates, shut, about that point.
Sculpture SculptThrottlePlates();

}  // namespace kestrune
