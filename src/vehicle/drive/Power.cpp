/*
 * Turns a car's build and its state into torque at the rear wheels. CalculateWheelPower goes from
 * the dyno figure through the controlled boost and the adder to the timing retard. ApplyThrottle
 * works body, gearing, rpm and speed into RearWheelPowerFactor, and DetermineRearWheelTorque
 * multiplies that into a wheel's motor torque, so the three have to run in this order. BuildBoost
 * supplies the raw Boost that the first of them starts from. The timed nitrous, turbo and retard
 * controls share ThrottleTimer.
 */
#include <algorithm>

#include "platform/base/Format.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/scene/Time.h"
#include "vehicle/Chassis.h"
#include "vehicle/drive/Driving.h"

namespace kestrune {
namespace {

constexpr float FullBoost = 30;
constexpr float BestBottlePressure = 15;
constexpr float FailedInspectionPower = 500;

/// Each adder's horsepower is the dyno's at `fullAt`, and the dyno's over `gain` with no boost at all.
struct AdderCurve {
    float gain, fullAt;
};
// Indexed by the build's adder digit. The first row leaves the power alone. With 1.94 and 15, a
// dyno figure of 1940 becomes 1000 without boost, 1470 at 7.5 and 1940 at 15.
constexpr std::array<AdderCurve, 10> AdderCurves{{{1, 1},
                                                  {1.55f, 15},
                                                  {1.94f, 15},
                                                  {1.94f, 30},
                                                  {2.94f, 30},
                                                  {2.1f, 30},
                                                  {2.94f, 30},
                                                  {1.94f, 30},
                                                  {2.94f, 30},
                                                  {2.94f, 30}}};

/// A share that grows with the time on the throttle: timer / span, from `least` up to 1.
struct Ramp {
    float rate, cap, span, least;
};

constexpr int FirstNitrousProgram = 2;
// The first row adds 3 to the timer per second, so its share leaves 0.25 after a quarter of a
// second and is full after one.
constexpr std::array<Ramp, 8> NitrousRamps{{{3, 3, 3, 0.25f},
                                            {6, 3, 3, 0.25f},
                                            {2, 3, 3, 0.5f},
                                            {3, 3, 3, 0.5f},
                                            {6, 3, 3, 0.5f},
                                            {2, 3, 3, 0.75f},
                                            {3, 3, 3, 0.75f},
                                            {6, 3, 3, 0.75f}}};

/// A share for each of the first gears; the later ones have all.
template <size_t Gears>
float ShareInGear(const std::array<float, Gears>& shares, int gear) {
    // A gear below 1 gets the whole share too, which keeps the index in range.
    return gear >= 1 && gear <= std::ssize(shares) ? shares[gear - 1] : 1;
}

// Programs 2 to 9 go by gear, 10 to 18 by time and 19 to 27 by rpm. Other numbers leave the boost
// whole.
constexpr int FirstStepProgram = 2, FirstTimeProgram = 10, FirstRpmProgram = 19, LastProgram = 27;
constexpr std::array<std::array<float, 3>, 8> TurboSteps{{{0.25f, 0.5f, 1},
                                                          {0.25f, 1, 1},
                                                          {0.5f, 0.66f, 0.83f},
                                                          {0.5f, 0.75f, 1},
                                                          {0.5f, 1, 1},
                                                          {0.75f, 0.88f, 0.94f},
                                                          {0.75f, 0.88f, 1},
                                                          {0.75f, 1, 1}}};
constexpr std::array<std::array<float, 3>, 9> TurboRpmFloors{{{0.25f, 0.5f, 0.75f},
                                                              {0.25f, 0.625f, 1},
                                                              {0.25f, 1, 1},
                                                              {0.5f, 0.68f, 0.86f},
                                                              {0.5f, 0.8f, 1},
                                                              {0.5f, 1, 1},
                                                              {0.75f, 0.83f, 0.9f},
                                                              {0.5f, 0.88f, 1},
                                                              {0.75f, 1, 1}}};

// Digits below 4 retard nothing, 4 and 5 go by gear, and those from 6 on by time.
constexpr int FirstRetardStep = 4, FirstRetardRamp = 6;
constexpr std::array<std::array<float, 5>, 2> RetardSteps{{{0.8f, 0.84f, 0.88f, 0.92f, 0.96f}, {0.8f, 0.88f, 1, 1, 1}}};
constexpr std::array<Ramp, 4> RetardRamps{{{1, 3, 3, 0.5f}, {1, 3, 3, 0.75f}, {1, 5, 3, 0.5f}, {2, 3, 3, 0.75f}}};

/// All timed controls advance the same timer. It stands while the car coasts, and restarts when that is slow.
float Advance(Vehicle& car, const Ramp& ramp) {
    // A car that stands in the beams on the throttle fails this test and has its timer cleared
    // below, so the ramps start with the launch.
    if (car.Throttle && car.ForwardSpeed() > 0.1f) {
        car.ThrottleTimer = std::clamp(car.ThrottleTimer + ramp.rate * Time::Delta(), 0.f, ramp.cap);
    } else if (car.ForwardSpeed() < 10) {
        car.ThrottleTimer = 0;
    }
    return std::clamp(car.ThrottleTimer / ramp.span, ramp.least, 1.f);
}

void AdjustHorsepowerLevel(Vehicle& car) {
    const int perTenthPsi = car.hpnew < 1000 ? 2 : car.hpnew < 2000 ? 4 : 6;
    int& power = car.DynoHorsepower;
    // Starts from hpnew again on each call, so nothing piles up. An hpnew of 1500 at a pressure of
    // 6.5 gives 1500 + 65 * 4 = 1760.
    power = car.hpnew + RoundToInt(car.TirePressure * 10) * perTenthPsi;
    // In third gear, a rear tyre digit of 0 swaps the pressure bonus for a flat 100.
    if (car.Gear == 3) power = std::max(car.Digit(Build::RearTire) == 0 ? car.hpnew + 100 : power, 900);
    if (car.ForwardSpeed() < 10) power = std::max(power, 1000);
}

float CalculateNitrousPower(const Vehicle& car) {
    if (car.PowerAdder() == Adder::MultiStageNitrous) return 2 * car.Boost;
    // Peaks at 15. Below that both terms lose, so 10 gives 10 - 5 = 5, while 20 gives 15 - 5 = 10.
    return std::clamp(car.Boost, 1.f, BestBottlePressure) - std::abs(car.Boost - BestBottlePressure);
}

float CalculateNitrousControl(Vehicle& car) {
    const int program = car.Digit(Build::NitrousController) - FirstNitrousProgram;
    return program < 0 ? 1 : Advance(car, NitrousRamps[program]);
}

float CalculateBlowerControl(const Vehicle& car) {
    // Equal pulleys pass on 0.74 of the boost, and 50 teeth over 40 give 1.25 - 1 + 0.74 = 0.99.
    return static_cast<float>(Build::PulleyTeeth(car.Digit(Build::FirstPulley))) /
               static_cast<float>(Build::PulleyTeeth(car.Digit(Build::SecondPulley))) -
           1 + 0.74f;
}

float CalculateTurboBoostControl(Vehicle& car) {
    const int program = car.Digit(Build::AdderControl);
    if (program < FirstStepProgram || program > LastProgram) return 1;
    if (program < FirstTimeProgram) return ShareInGear(TurboSteps[program - FirstStepProgram], car.Gear);
    if (program >= FirstRpmProgram) {
        return std::clamp(car.EngineRPM / 10000, ShareInGear(TurboRpmFloors[program - FirstRpmProgram], car.Gear), 1.f);
    }
    // Nine programs: three, two or one seconds, from a quarter, a half or three quarters.
    const int index = program - FirstTimeProgram;
    // Program 14 has index 4, so it takes two seconds and starts from 0.25 * 2 = 0.5.
    const float seconds = 3 - index % 3;
    return Advance(car, {.rate = 1, .cap = seconds, .span = seconds, .least = 0.25f * (1 + index / 3)});
}

float ControlledBoost(Vehicle& car) {
    const Adder adder = car.PowerAdder();
    if (IsNitrous(adder)) return CalculateNitrousPower(car) * CalculateNitrousControl(car);
    if (IsBlower(adder)) return car.Boost * CalculateBlowerControl(car);
    return IsTurbo(adder) ? car.Boost * CalculateTurboBoostControl(car) : car.Boost;
}

float CalculatePowerAdder(const Vehicle& car, float power) {
    const AdderCurve& curve = AdderCurves[car.Digit(Build::PowerAdder)];
    return Lerp(power / curve.gain, power, car.EffectiveBoost / curve.fullAt);
}

float CalculateTimingRetards(Vehicle& car, float power) {
    const int curve = car.Digit(Build::Electronics);
    if (curve >= FirstRetardRamp) return power * Advance(car, RetardRamps[curve - FirstRetardRamp]);
    return curve >= FirstRetardStep ? power * ShareInGear(RetardSteps[curve - FirstRetardStep], car.Gear) : power;
}

float ApplyProModDragsterPowerIncrease(const Vehicle& car, float power) {
    const int body = car.GetVehicleBodyId();
    const float z = car.Owner().Position().z;
    // Never true when the race ends at the eighth mile, so the lower factors then hold all the
    // way.
    const bool backHalf = z > Mark::EighthMile && z < TimingSystem::RaceDistance;
    if (Memory::IsDragster(body)) return power * (backHalf ? 1.65f : 1.6f);
    if (!Memory::IsSteelBody(body)) return power * (backHalf ? 1.45f : 1.4f);
    return backHalf ? power * 1.05f : power;
}

/// Only the lanes are prepared.
void LoseTractionOffTrack(Vehicle& car, float realPower) {
    const Vec3 at = car.Owner().Position();
    const bool onLane = std::abs(at.x) > 2 && std::abs(at.x) < 7 && at.z > -30 && at.z < 600;
    car.RearWheelPowerFactor = onLane ? realPower / 6000 : 1;
    if (!onLane && car.Gear > 1 && !Memory::freeRoam) car.LostTraction = true;
}

/// A player's car pulls harder and harder through the back half.
float TorqueScale(Vehicle& car) {
    if (car.IsComputer()) return 7;
    const float z = car.Owner().Position().z;
    // Grows on each call, and so with the number of wheels that ask in a step. At 0.5 the scale is
    // 7.
    car.PowerRampTime = z > 215 && z < 430 ? car.PowerRampTime + Time::Delta() : 0;
    return z > 430 ? 5 : Lerp(6, 8, car.PowerRampTime);
}

}  // namespace

float CalculateWheelPower(Vehicle& car) {
    AdjustHorsepowerLevel(car);
    car.EffectiveBoost = ControlledBoost(car);
    const float power = CalculatePowerAdder(car, car.DynoHorsepower);
    // Maps 0 to 1000 and 3500 to 2500, so a power of 2100 comes out as 1900 before the retard.
    return CalculateTimingRetards(car, Lerp(1000, 2500, power / 3500));
}

void ApplyThrottle(Vehicle& car, float wheelPower) {
    if (IsHeldByTransBrake(car)) car.Brake = true;
    ApplyWheelFrictionByType(car);
    SetFrontWheelFriction(car, 1.5f, 1.5f);
    ApplyWheelieForces(car);
    const float speed = car.ForwardSpeed();
    if (car.Owner().Position().z > Mark::QuarterMile && speed > 50 && !Memory::freeRoam) car.Throttle = false;

    const float power = ApplyProModDragsterPowerIncrease(car, car.InspectionFail ? FailedInspectionPower : wheelPower);
    // A power of 2000, ratio 2, rear gear 4, 8700 rpm and 100 m/s give 2000 * 8 * 1 / 2 = 8000, a
    // factor of 1.33 on the lane. Up to 50 m/s the speed takes nothing away.
    LoseTractionOffTrack(car, power * car.GearRatio * car.RearGear * std::clamp(car.EngineRPM / 8700, 0.5f, 1.1f) /
                                  std::clamp(speed / 50, 1.f, 2.28f));
    car.RearWheelPowerFactor = std::max(car.RearWheelPowerFactor, 0.75f);
    if (car.StallRPM > 8000) car.RearWheelPowerFactor *= (car.StallRPM - 8000) / 10000.f;
}

void DetermineRearWheelTorque(Vehicle& car, RaycastWheel& wheel) {
    if (IsHeldByTransBrake(car)) {
        wheel.brakeTorque = Chassis::maxBrakeTorque;
        wheel.motorTorque = 0;
    } else {
        wheel.motorTorque = TorqueScale(car) * Chassis::maxMotorTorque * car.RearWheelPowerFactor * car.mtcTemp;
    }
}

void BuildBoost(Vehicle& car) {
    const float change = car.BoostRamp * Time::Delta();
    if (IsNitrous(car.PowerAdder())) {
        // The pressure is frozen from 5 m/s on. Before that it climbs with the wait, past the 15
        // that suits a single stage best, and a purge brings it down five times as fast as it
        // rose.
        if (car.ForwardSpeed() >= 5) return;
        if (!car.Purge) {
            car.Boost = std::min(car.Boost + change, FullBoost);
        } else if (car.Boost > 5) {
            car.Boost -= 5 * change;
        }
    } else if (car.Throttle) {
        car.Boost = std::min(car.Boost + 6 * change, FullBoost);
    } else if (car.Boost > 0) {
        // Loses 30 per second, so full boost is gone about a second after the throttle closes.
        car.Boost -= FullBoost * Time::Delta();
    }
}

}  // namespace kestrune
