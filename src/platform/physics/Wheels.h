#pragma once

#include <span>

#include "platform/physics/Motion.h"
#include "platform/physics/PlacedCollider.h"
#include "platform/physics/RaycastWheel.h"

namespace kestrune {

/// Lets the springs and tyres of one body's wheels act on its `motion`; `before` is that of the last step.
void StepWheels(std::span<RaycastWheel* const> wheels, const Motion& before, Motion& motion,
                std::span<const PlacedCollider> scenery, float seconds);

/// Places a wheel's visual as it will be `seconds` after the last step.
void ShowWheel(const RaycastWheel& wheel, float seconds);

}  // namespace kestrune
