/*
 * Keeps the gear, the ratio in use, the shown speed and the shift light. ReadGearbox derives the
 * last three from the gear and the rpm, and Shift answers the requests in ShiftUp and ShiftDown
 * and then clears them. An upshift earns money by the shift light and OnLimiter, so both have to
 * be up to date before Shift runs.
 */
#include <algorithm>

#include "platform/scene/Random.h"
#include "race/scene/DriverInput.h"
#include "vehicle/drive/Driving.h"
#include "vehicle/effects/Effects.h"

namespace kestrune {
namespace {

constexpr int GoodShiftMoney = 50;

bool SpinsOnTheSpot(const Vehicle& car) {
    const bool powerBraking = car.Brake && car.Throttle;
    return car.DoingBurnout || (car.LineLock && car.EngineRPM > 2000) ||
           (powerBraking && ((car.LostTraction && car.EngineRPMTire > 1500) || car.EngineRPMTire > car.EngineRPM));
}

/// A chip whose gears are out of order. The step into sixth is never held against it.
bool HasBadChip(const Vehicle& car) {
    const auto drops = std::span(car.GearDrops).first(std::clamp(car.GearCount - 1, 1, 4));
    return drops.front() <= 0 || std::ranges::min(drops) < 0;
}

/// A wide step between two gears is a gamble.
bool ShiftBreaksEngine(const Vehicle& car) {
    if (car.Gear < 1 || car.Gear >= Build::MaxGears || car.IsComputer()) return false;
    const float drop = car.GearDrops[car.Gear - 1];
    // A step of 1.3 breaks the engine in about 30 of 100 shifts, and one of 2 or more in all of
    // them.
    return drop > 1 && car.Throttle && !car.Brake && car.ForwardSpeed() > 5 && Random::Float(0, 1) <= drop - 1;
}

void ShiftUp(Vehicle& car) {
    car.BlownEngine = car.BlownEngine || ShiftBreaksEngine(car);
    if (DriverInput::isRaceStarted() && car.Gear > 0 && car.Gear <= std::ssize(Memory::ShiftRPMList)) {
        // A negative entry is still empty, so the first shift out of a gear is the one that is
        // kept.
        if (float& recorded = Memory::ShiftRPMList[car.Gear - 1]; recorded < 0) recorded = car.EngineRPM;
    }
    ++car.Gear;
    PlayUpshiftSound(car);
    if (car.ShiftLightOn && !car.OnLimiter) TimingSystem::money.shifting += GoodShiftMoney;
}

}  // namespace

void ReadGearbox(Vehicle& car) {
    const int gear = car.Gear == Vehicle::ReverseGear ? 1 : car.Gear;
    if (gear >= 1 && gear <= Build::MaxGears) car.GearRatio = car.GearRatios[gear - 1];
    // The ratio has been read already, so this drop to first reaches GearRatio on the next call.
    if (car.EngineRPMTire < 1500 && car.EngineRPM < 2000 && car.Gear >= 2) car.Gear = 1;
    car.VehicleSpeed = SpinsOnTheSpot(car) ? car.EngineRPM * 0.057f / (car.GearRatio * car.RearGear)
                                           : TimingSystem::CalculateSpeed(car.ForwardSpeed());
    car.ShiftLightOn = car.EngineRPM > car.ShiftRPM;
}

void Shift(Vehicle& car) {
    if (car.ShiftUp && car.Gear >= 2 && car.ForwardSpeed() > 5 && HasBadChip(car)) car.BlownEngine = true;
    if (car.LineLock) {
        // The line lock picks the gear itself, and the requests are dropped below.
        car.Gear = car.GearCount == 2 ? 2 : 3;
    } else {
        if (car.ShiftUp && car.Gear < car.GearCount) ShiftUp(car);
        if (car.ShiftDown && car.Gear >= Vehicle::Neutral) {
            --car.Gear;
            RestartEngineSound(car);
        }
    }
    car.ShiftUp = car.ShiftDown = false;

    if (!car.driverInput) return;
    // A car that stands in neutral keeps the direction it had.
    if (car.ForwardSpeed() >= 3 || car.Gear == Vehicle::ReverseGear || car.LineLock) {
        car.driverInput->ShiftDirection = 1;
    } else if (car.Gear > Vehicle::Neutral) {
        car.driverInput->ShiftDirection = -1;
    }
}

}  // namespace kestrune
