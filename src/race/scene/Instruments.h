#pragma once

#include "platform/scene/Math.h"

// What the dashboard shows of the car, in the current skin.
namespace kestrune {

class Gui;
class Vehicle;

/// `At`, moved right by `Memory::OffsetLeft`.
Rect OnDash(float x, float y, float width, float height);

/// `tirePressure` sets how wide the green band is.
void DisplayTireTemperature(Gui& gui, const Vehicle& car, float tirePressure);
/// The rev counter with the speed, the gear and the power adder's gauge, whose needle points at `boost`.
void DisplayTachometer(Gui& gui, const Vehicle& car, float boost);
/// The pedals and levers, which mark the touch zones.
void DisplayControls(Gui& gui, const Vehicle& car);

/// The boost needle's place one frame later.
float FollowBoost(const Vehicle& car, float needle);

}  // namespace kestrune
