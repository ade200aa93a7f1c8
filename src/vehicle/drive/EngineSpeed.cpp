/*
 * Moves the engine's rpm on each frame, going by the throttle, brake, gear, beams and grip.
 * UpdateEngineSpeed takes the first branch that fits, and that branch shifts EngineRPM at a rate
 * or pins it near a target with jitter. EngineRPMTire carries the wheels' speed, as engine rpm,
 * from one frame to the next, and LostTraction and OnLimiter pass the state of the tyres and the
 * limiter on to the gearbox. UpdateBlownEngine has to come after UpdateEngineSpeed, or the rpm
 * that it sets to 0 would be raised to idle again.
 */
#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "vehicle/assembly/Parts.h"
#include "vehicle/drive/Driving.h"

// The engine's speed is not simulated from torque. It is moved towards what the driver's inputs and the wheels ask
// for, with some jitter that keeps the needle and the sound alive.
namespace kestrune {
namespace {

constexpr float IdleRpm = 1000;
// Must stay above IdleRpm plus the largest jitter, 1150, so that an idling engine keeps to the
// idle branch of RunDown.
constexpr float NearIdleRpm = 1200;
constexpr float HottestTire = 200;

float Jitter() { return Random::Int(-150, 150); }

/// The rpm gained in this frame at a rate per second.
float Rise(float rate) { return rate * Time::Delta(); }

// The engine rpm that matches the road speed through the gears, capped at 11000. A rear gear of 4,
// a ratio of 1 and 50 m/s give 4 * 50 * 20 * 1.33 = 5320.
int WheelRpm(const Vehicle& car) {
    return std::min(car.RearGear * car.ForwardSpeed() * 20 * car.GearRatio * 1.33f, 11000.f);
}

void HeatTires(Vehicle& car, float rate) {
    if (car.TireTemp < HottestTire) car.TireTemp += rate * Time::Delta();
}

void RevFreely(Vehicle& car, bool belowLimit) {
    float& rpm = car.EngineRPM;
    rpm = belowLimit ? rpm + Rise(std::trunc(std::clamp(rpm, 1500.f, 9000.f))) : car.LimitRPM + Jitter();
}

void RunDown(Vehicle& car) {
    float& rpm = car.EngineRPM;
    const float speed = car.ForwardSpeed();
    const bool rolling = speed >= 2 && speed <= 50;
    car.LostTraction = false;
    if (rpm <= NearIdleRpm) {
        rpm = IdleRpm + Jitter();
        if (rolling) car.OnLimiter = false;
    } else if (speed > 50) {
        // EngineRPMTire is not refreshed while the car coasts at speed, so this ceiling is what
        // the last frame on the throttle left.
        rpm = std::trunc(std::min<float>(rpm - Rise(1500), car.EngineRPMTire));
    } else {
        rpm -= Rise(rolling && car.LineLock && rpm > 1500 ? 3000 : 5000);
    }
    // Near a standstill the wheel figure follows the engine down. Once it is 1500 or less, the
    // next frame makes it 0.
    if (speed < 2) car.EngineRPMTire = car.EngineRPMTire <= 1500 ? 0 : static_cast<int>(rpm);
}

void RevInNeutral(Vehicle& car) {
    car.EngineRPM = car.EngineRPM < car.LimitRPM ? car.EngineRPM + Rise(10000) : car.LimitRPM + Jitter();
    car.LostTraction = false;
}

void EngageFirstGear(Vehicle& car) {
    car.Gear = 1;
    car.EngineRPM += Rise(10000);
    car.LostTraction = true;
}

void HoldOnLaunchLimiter(Vehicle& car) {
    float& rpm = car.EngineRPM;
    const float limit = std::min(car.StallRPM, car.LaunchRPM);
    rpm += rpm > limit ? -Rise(3000) : rpm < limit ? std::trunc(Rise(5000)) : Jitter();
    car.LostTraction = false;
}

void BreakTiresLoose(Vehicle& car) {
    car.EngineRPMTire = static_cast<int>(car.EngineRPM);
    car.LostTraction = true;
    car.OnLimiter = false;
}

void BurnOnLineLock(Vehicle& car) {
    if (car.EngineRPM < car.StallRPM) {
        car.EngineRPM += Rise(10000);
        BreakTiresLoose(car);
    } else {
        RevFreely(car, car.EngineRPM < car.LimitRPM);
    }
    HeatTires(car, 15);
}

void BurnOnFootBrake(Vehicle& car) {
    if (car.EngineRPMTire < car.StallRPM) {
        car.EngineRPM += Rise(10000);
    } else {
        RevFreely(car, car.EngineRPMTire < car.LimitRPM);
    }
    BreakTiresLoose(car);
    HeatTires(car, HasDoors(car) ? 45 : 30);
}

void SpinTires(Vehicle& car) {
    float& rpm = car.EngineRPM;
    car.EngineRPMTire = WheelRpm(car);
    rpm = rpm < car.LimitRPM ? rpm + std::trunc(Rise(20000)) : car.LimitRPM + Random::Int(-300, 0);
    HeatTires(car, 30);
    // Set from the first frame of wheelspin, even below the limit, so ShiftUp pays nothing for a
    // shift on spinning tyres.
    car.OnLimiter = true;
}

/// The converter slips at the stall speed until the wheels catch up with it.
void Pull(Vehicle& car) {
    float& rpm = car.EngineRPM;
    // The tests below go by the wheel speed of the frame before, while the cap on the rpm uses the
    // new one.
    const int wheelsBefore = std::exchange(car.EngineRPMTire, WheelRpm(car));
    car.OnLimiter = false;
    if (rpm < car.StallRPM) {
        rpm += std::trunc(Rise(10000));
    } else if (wheelsBefore < car.StallRPM) {
        rpm = car.StallRPM + Jitter();
    } else {
        rpm = std::trunc(std::min<float>(rpm + Rise(5000), car.EngineRPMTire));
        car.OnLimiter = wheelsBefore >= car.LimitRPM;
    }
}

/// Seconds that an engine survives above its greatest speed. The milder tunes last for ever.
std::optional<float> OverRevAllowance(float tune) {
    if (tune < 1.1f) return std::nullopt;
    return tune < 1.14f ? 2.5f : tune < 1.18f ? 1.5f : 1;
}

void CheckOverRevving(Vehicle& car) {
    const std::optional<float> allowance = OverRevAllowance(car.Tune);
    if (!allowance || car.EngineRPM <= car.rpmnew || car.ForwardSpeed() <= 50 || car.IsComputer()) return;
    if (car.BlownEngineCount < *allowance) {
        // The count is kept when the revs drop again, so separate spells add up towards the
        // allowance.
        car.BlownEngineCount += Time::Delta();
    } else {
        car.BlownEngine = true;
    }
}

}  // namespace

void UpdateEngineSpeed(Vehicle& car) {
    if (!car.Throttle) {
        RunDown(car);
    } else if (car.Gear == Vehicle::Neutral && !car.Brake) {
        RevInNeutral(car);
    } else if (car.Gear <= Vehicle::Neutral && car.Brake) {
        EngageFirstGear(car);
    } else if (car.ForwardSpeed() < 4 && IsInBeams(car)) {
        // This comes before the line lock and the brake, so a car in the beams with both pedals
        // down sits on the launch limiter and does no burnout.
        HoldOnLaunchLimiter(car);
    } else {
        // The tyres are at work, and do not cool.
        if (car.LineLock) return BurnOnLineLock(car);
        if (car.Brake) return BurnOnFootBrake(car);
        return car.LostTraction ? SpinTires(car) : Pull(car);
    }
    CoolDownTires(car);
}

void UpdateBlownEngine(Vehicle& car) {
    CheckOverRevving(car);
    if (car.FireBall) car.EngineRPM = 0;
    if (car.BlownEngine && !std::exchange(car.HasBlownEngine, true)) {
        car.FireBall = FitAt(car, car.WheelieLocation, "FireBall", "FireBall", Facing::Turned);
        car.Explode_Sound->SetVolume(1);
        if (Memory::MusicChoice > 0) car.Explode_Sound->Play();
    }
    // An engine that blows below 10 m/s loses its fireball in the same call.
    if (car.FireBall && car.ForwardSpeed() < 10) {
        Remove(car.FireBall);
        car.Explode_Sound->SetVolume(0);
    }
}

}  // namespace kestrune
