#pragma once

namespace kestrune {

class Object;

/// The physics values that all bodies share. `vivudevo-bench quarter-mile` shows what a change does to the times.
namespace Chassis {

inline constexpr float Mass = 1400;               ///< kg
inline constexpr float maxMotorTorque = 503;      ///< N m
inline constexpr float maxBrakeTorque = 8000;     ///< N m
inline constexpr float antiRollBarForce = 20000;  ///< N per m of difference in spring travel

/// Makes a body model a rigid body, and tunes its wheels.
void Equip(Object& car);

}  // namespace Chassis
}  // namespace kestrune
