/*
 * Draws the car's gauges and controls from the state of the car, and works out how the boost
 * needle moves. Round gauges are placed through ByWidth and most controls through OnDash, and both
 * add Memory::OffsetLeft. FollowBoost keeps no state: the caller hands in the needle's last place
 * and gets the next one back.
 */
#include "race/scene/Instruments.h"

#include "core/Memory.h"
#include "platform/base/Format.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "race/scene/DriverInput.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

/// The gauges must stay round, so all their measures are shares of the screen's width.
Rect ByWidth(float x, float y, float width, float height) {
    const float w = Screen::Width();
    return {x * w + Memory::OffsetLeft, y * w, width * w, height * w};
}

void DrawTurned(Gui& gui, const Rect& rect, const char* style, float degrees, Vec2 pivot) {
    // An empty rectangle's centre is its own corner, so the pivot gets the same scaling and offset
    // as the gauge that turns about it.
    const auto turned = gui.Rotated(degrees, ByWidth(pivot.x, pivot.y, 0, 0).Center());
    gui.Label(rect, style);
}

void DrawNeedle(Gui& gui, const char* style, float degrees) {
    DrawTurned(gui, ByWidth(0.0256f, 0.0702f, 0.072f, 0.03321f), style, degrees, {0.084f, 0.0824f});
}

bool HasNitrous(const Vehicle& car) { return IsNitrous(car.PowerAdder()); }

/// Psi a second.
float NeedleRate(Adder adder) {
    switch (adder) {
        case Adder::RootsBlower:
        case Adder::ScrewBlower: return 22;
        case Adder::SingleTurbo:
        case Adder::TwinTurbo: return 7;
        default: return 15;
    }
}

std::string GearText(int gear) { return gear == 0 ? "N" : gear < 0 ? "R" : std::to_string(gear); }

const char* NitrousStyle(const Vehicle& car) {
    if (car.Purge) return "NitrousPurge";
    return car.Throttle && !car.Brake && car.RigidBodyVelocity.z > 1 ? "NitrousOn" : "NitrousOff";
}

const char* ShifterStyle(const DriverInput& input) {
    if (!input.ShiftIcon) return "Shifter";
    return input.ShiftDirection == 1 ? "ShifterUp" : "ShifterDown";
}

}  // namespace

Rect OnDash(float x, float y, float width, float height) {
    return At(x, y, width, height).Moved(Memory::OffsetLeft, 0);
}

void DisplayTireTemperature(Gui& gui, const Vehicle& car, float tirePressure) {
    const Rect gauge = ByWidth(0.004f, 0.14085f, 0.16f, 0.06075f);
    const Vec2 pivot{0.0824f, 0.084f};
    gui.Label(gauge, "TireTemp");
    // The two overlays turn by the same angle in opposite directions: at a pressure of 5 both
    // stand at 0 degrees, at 8 they stand at -3 and 3.
    DrawTurned(gui, gauge, "TireTempLow", 5 - tirePressure, pivot);
    DrawTurned(gui, gauge, "TireTempHigh", tirePressure - 5, pivot);
    // The pointer stands at 0 degrees at a TireTemp of 81.6, since 26.112 / 0.32 = 81.6, and turns
    // the negative way as the tyre warms.
    DrawTurned(gui, ByWidth(0.0696f, 0.1575f, 0.0288f, 0.028125f), "TirePointer", 26.112f - 0.32f * car.TireTemp,
               pivot);
}

void DisplayTachometer(Gui& gui, const Vehicle& car, float boost) {
    const bool hasAdder = car.PowerAdder() != Adder::None;
    gui.Label(ByWidth(0.0032f, 0.0036f, 0.1616f, 0.1616f), "Tachometer");
    gui.Label(ByWidth(0.0032f, 0.0108f, 0.1616f, 0.08f), "MPH", Format(car.VehicleSpeed, "0"));
    if (car.ShiftLightOn) gui.Label(ByWidth(0.0032f, 0.0036f, 0.044f, 0.044f), "ShiftOn");
    if (hasAdder)
        gui.Label(ByWidth(0.072f, 0.08235f, 0.08f, 0.0684f), HasNitrous(car) ? "NitrousOption" : "BoostOption");
    // One degree for every 36.6 rpm: a still engine gives -31, and 3660 rpm gives 69.
    DrawNeedle(gui, "Needle", car.EngineRPM / 36.6f - 31);
    // Boost turns its needle the other way from the revs: 0 gives -61, and 10 gives -89.8.
    if (hasAdder) DrawNeedle(gui, "BoostNeedle", -2.88f * boost - 61);
    gui.Label(ByWidth(0.068f, 0.0648f, 0.032f, 0.032f), "Center", GearText(car.Gear));
}

void DisplayControls(Gui& gui, const Vehicle& car) {
    const bool transBrake = car.TransBrake || car.TransBrakeDelay > 0;
    // The opponent's card lies over the bottle until the player takes the controls.
    if (HasNitrous(car) && DriverInput::DestroyBio) gui.Label(OnDash(0.365f, 0.73f, 0.12f, 0.27f), NitrousStyle(car));
    gui.Label(OnDash(0.855f, 0.73f, 0.10f, 0.27f), car.Throttle ? "ThrottleOn" : "ThrottleOff");
    gui.Label(OnDash(0.02f, 0.73f, 0.17f, 0.30f), car.Brake || car.LineLock || transBrake ? "BrakeOn" : "BrakeOff");

    // The lamp's height is a share of the screen's height, unlike its other measures, so it is set
    // apart from ByWidth.
    Rect lamp = ByWidth(0.01f, 0.21375f, 0.188f, 0);
    lamp.height = 0.08f * Screen::Height();
    // The line lock hides the trans brake's lamp, which also waits until the player's lane is
    // staged. The brake pedal above lights without that wait.
    if (car.LineLock) {
        gui.Label(lamp, "LineLockButton");
    } else if (transBrake && TimingSystem::Of(Memory::Lane).staged) {
        gui.Label(lamp, "TransBrakeButton");
    }
    gui.Label(OnDash(0.21f, 0.73f, 0.13f, 0.26f), ShifterStyle(*car.driverInput));
    if (car.ShowChute) gui.Label(OnDash(0.37f, 0, 0.29f, 0.44f), car.DeployChute ? "ChuteOn" : "ChuteOff");
}

float FollowBoost(const Vehicle& car, float needle) {
    // Nitrous has no lag to show, so the needle jumps to its value.
    if (HasNitrous(car)) return car.Boost;
    const float flutter = car.EffectiveBoost > 30 ? Random::Float(-1, 1) : 0;
    // The flutter moves only the target, so the needle still keeps to its rate: a blower at 22 psi
    // a second moves at most 0.44 in a frame of 0.02 seconds.
    return MoveTowards(needle, car.EffectiveBoost + flutter, NeedleRate(car.PowerAdder()) * Time::Delta());
}

}  // namespace kestrune
