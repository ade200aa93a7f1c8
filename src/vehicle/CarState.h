#pragma once

#include "platform/scene/Math.h"

namespace kestrune {

/// The one way in which the player, the other player's stream, the computer and a replay drive a car.
struct CarControls {
    static constexpr int ReverseGear = -1, Neutral = 0;

    bool Throttle = false, Brake = false, Reverse = false;
    bool TransBrake = false, Purge = false, DeployChute = false;
    bool ShiftUp = false, ShiftDown = false;  ///< requests, cleared every frame
    int Gear = Neutral;
    float steerInput = 0;  ///< -1 (left) to 1, from the tilt or the arrow keys
    float xAxis = 0;       ///< the same from the gliding axis, which steers on a desktop
    float DelayBox = 0;    ///< seconds

    // Which of the dashboard's controls apply
    bool ShowLineLock = false, ShowTransBrake = false, ShowChute = false, ShowTirePressure = false;
    bool ShowTirePressureUp = false, ShowTirePressureDown = false;  ///< written by the dashboard while pressed
};

struct EngineState {
    int hpnew = 250, tqnew = 350, rpmnew = 5000;  ///< the dyno's figures
    int DynoHorsepower = 4000;                    ///< in use during this step
    bool InspectionFail = false;                  ///< the car broke the rules of its class, and is held to 500 hp

    float EngineRPM = 1000;
    int EngineRPMTire = 1000;  ///< what the rear wheels would turn the engine at
    float GearRatio = 1;
    bool OnLimiter = false, ShiftLightOn = false;
    bool BlownEngine = false, HasBlownEngine = false;
    float BlownEngineCount = 0;  ///< seconds spent over-revving

    float Boost = 0;           ///< 0..30: the nitrous bottle's pressure, or the boost
    float EffectiveBoost = 1;  ///< what the adder's controller leaves of it
    float BoostRamp = 1;       ///< how quickly it changes

    float ThrottleTimer = 0;         ///< seconds, shared by every timed control
    float PowerRampTime = 0;         ///< seconds in the strip's back half
    float RearWheelPowerFactor = 0;  ///< scales the motor torque of this step
    float mtcTemp = 0;               ///< the operator's correction of the motor torque
    float BackfireCounter = 0, EngineRockTimer = 0;
};

struct ChassisState {
    float forwardSpeed = 0;  ///< m/s, negative in reverse
    float VehicleSpeed = 0;  ///< mph, as shown to the driver
    float velocity = 0;      ///< `forwardSpeed` as of this step
    Vec3 RigidBodyVelocity;
    Vec3 oldVelocity, linearAcceleration, linearJerk;  ///< kept only for this client's cars

    bool LostTraction = false, LostTractionOnce = false;
    float LostTractionTimer = 0;
    float HorsepowerCapacityMod = 1;  ///< divides the capacity
    float TireTemp = 0;
    float TirePressure = 0;  ///< psi

    bool LineLock = false, DoingBurnout = false, DeadStop = false;
    float DeadStopTimer = 0;
    float TransBrakeDelay = 0;  ///< seconds that the delay box still holds the car
    int BrakeForce = 20000;

    float SteerDeadZone = 0.1f, SteeringSensitivity = 2;  ///< in g of tilt
    float fSteerAngle = 0;                                ///< degrees
    bool bLockingRB = false;                              ///< cleared by the lane lock, and read by nothing

    // A jump that ends in a spin
    bool playerJumped = false;
    float spinTimer = 0, spinForce = 0, vehicleBaseMass = 0;
};

struct AutoPilotState {
    enum class PilotStage { Burnout, Return, Stop, Creep, Staging, Launch, Run };

    PilotStage AutoPilotStage = PilotStage::Burnout;
    float AutoPilotTime = 0;  ///< seconds; each stage sets it to a mark of its own
    float PurgeCount = 0;     ///< seconds
};

}  // namespace kestrune
