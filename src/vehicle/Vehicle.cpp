/*
 * Runs one car through its component callbacks: waking collects the sibling components, starting
 * builds the car and gives it a lane, physics steps turn the controls into forces, and frames read
 * input, update the engine and effects and publish the car's place, id and speed by lane. Requests
 * arrive as flags, in `Memory` or on the car, which are cleared as they are read. The frame stores
 * `RigidBodyVelocity` and `forwardSpeed` for code that runs later, so the order of calls within
 * each callback matters.
 */
#include "vehicle/Vehicle.h"

#include "mainmenu/MainMenu.h"
#include "platform/rooms/NetView.h"
#include "race/scene/CarCamera.h"
#include "race/scene/Dashboard.h"
#include "race/scene/DriverInput.h"
#include "race/scene/FreeRoamManager.h"
#include "vehicle/CenterOfMass.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/Parts.h"
#include "vehicle/drive/Driving.h"
#include "vehicle/effects/Effects.h"

namespace kestrune {
namespace {

/// By the power adder.
constexpr std::array BoostRamps{0.f, 0.7f, 0.7f, 30.f, 30.f, 1.5f, 2.5f, 80.f, 80.f, 0.7f};

void HoldStill(Vehicle& car) {
    car.Throttle = car.Reverse = false;
    car.Brake = true;
}

void PrepareToDrive(Vehicle& car) {
    // The digit is used as an index without a check, so it must lie in 0 to 9, one for each entry
    // of the table.
    car.BoostRamp = BoostRamps[car.Digit(Build::PowerAdder)];
    if (IsNitrous(car.PowerAdder())) car.Boost = 30;
    car.SteerDeadZone = IsOnShow() ? 0.2f : 0.12f;
    car.SteeringSensitivity = IsOnShow() ? 2 : 0.63f;
    // A key without an entry falls back to a correction of 1.
    const auto correction =
        Memory::motorTorqueCorrection.find(Memory::HasBigWheelInstalled(car.VehicleID) ? "big" : "default");
    car.mtcTemp = correction == Memory::motorTorqueCorrection.end() ? 1 : correction->second;
    // Cuts off everything past the third decimal instead of rounding: 0.12789 becomes 127.89, then
    // 127, then 0.127.
    if (car.isMine) car.DelayBox = static_cast<float>(std::trunc(Memory::DelayBox * 1000.0) / 1000);
}

void FollowRequests(Vehicle& car) {
    if (InGarage()) {
        car.UserName = Memory::UserName;
        car.Class = Memory::Class;
        car.SideWindowSticker = Memory::SideWindowSticker;
        car.RearSticker = Memory::RearSticker;
    }
    // Clearing the flag before the build keeps a request that is raised during it for the next
    // call. Both the physics step and the frame come here, so a rebuild happens in whichever runs
    // first.
    if (std::exchange(car.RebuildCar, false)) car.BuildCar();
}

void InstallRequestedParts(Vehicle& car) {
    // These flags are shared by all cars: the first car whose frame sees one clears it and does
    // the work.
    if (std::exchange(Memory::InstallNewWing, false)) car.InstallWing();
    if (std::exchange(Memory::InstallNewHood, false)) {
        car.InstallHood();
        // The stock hood of body 91 belongs to another body model.
        if (car.GetVehicleBodyId() == 91) Memory::DestroyTheCar = true;
    }
    if (std::exchange(Memory::InstallNewWheels, false)) car.InstallWheels();
    if (std::exchange(Memory::InstallPlate, false)) car.InstallPlate();
    if (std::exchange(Memory::InstallHeadLights, false)) car.InstallHeadLights();
    if (std::exchange(Memory::InstallNewAccessory, false)) car.InstallAccessories();
}

/// The garage shows "Loading" until the car that it dropped in has come to rest.
void EndLoadingOnceLanded(const Vehicle& car) {
    // Low forward speed alone would not do, since a car that drops straight down has hardly any;
    // its height below 0 shows that it is down.
    if (MainMenu::PopUpText == "Loading" && car.ForwardSpeed() < 0.05f && car.Owner().Position().y < 0) {
        MainMenu::PopUpText.clear();
    }
}

void StoreKinematicsInfo(Vehicle& car) {
    if (!car.isMine) return;
    const Vec3 acceleration = (car.rigidBody->velocity - car.oldVelocity) / Time::PhysicsStep;
    // The jerk needs the acceleration of the step before, so it is worked out before that field is
    // overwritten. With a step of 0.02 s, a rise from 10 to 10.2 is an acceleration of 10; if the
    // last one was 8, the jerk is 100.
    car.linearJerk = (acceleration - car.linearAcceleration) / Time::PhysicsStep;
    car.linearAcceleration = acceleration;
    car.oldVelocity = car.rigidBody->velocity;
}

// A car that has no lane yet speaks for neither.
void UpdateVehiclePositionsInMemory(const Vehicle& car) {
    if (car.Lane != Lane::None) Memory::LanePosition[car.Lane] = car.Owner().Position();
}

void UpdateVehicleIDsInMemory(const Vehicle& car) {
    if (car.Lane != Lane::None) Memory::LaneVehicleID[car.Lane] = car.VehicleID;
}

void UpdateVehicleSpeedInMemory(const Vehicle& car) {
    if (car.Lane != Lane::None) Memory::VehicleSpeed[car.Lane] = car.ForwardSpeed();
}

/// Keeps the car still where it may not drive. True if the scene has the say over its controls.
bool GateByScene(Vehicle& car) {
    // With augmented reality on, outside a replay, the garage and the timed scenes let the car
    // drive, except during the set-up, which locks it and holds the brake. The result is true in
    // both cases, so the caller skips the delay box.
    if (Memory::AREnabled && !Memory::Replay && (InGarage() || SceneName::IsTimed(Scenes::Current()))) {
        car.driverInput->SetEnabled(!Memory::ARSetup);
        car.dashBoard->SetEnabled(!Memory::ARSetup);
        Memory::LockedCar = Memory::ARSetup;
        if (Memory::ARSetup) HoldStill(car);
        return true;
    }
    if (!InRaceScene()) HoldStill(car);
    return !InRaceScene();
}

/// The idling engine gives the left side a shove twice a second.
void RockAtIdle(Vehicle& car) {
    if (car.forwardSpeed >= 0.25f || car.Throttle) return;
    const Object& object = car.Owner();
    car.EngineRockTimer += Time::Delta();
    // The shove falls in the last part of each cycle, while the timer is between 0.45 and 0.5 s.
    // It presses down at a point one unit to the left of the car's position. Throttle or speed
    // stops the timer where it is, without resetting it.
    if (car.EngineRockTimer > 0.5f) {
        car.EngineRockTimer = 0;
    } else if (car.EngineRockTimer > 0.45f && Memory::GameScreen != "TuneTune") {
        car.rigidBody->AddForceAt(object.Up() * -1500.f * StepsInFrame(), object.Position() - object.Right());
    }
}

void OfferControls(Vehicle& car) {
    const int electronics = car.Digit(Build::Electronics);
    car.ShowLineLock = electronics >= 1;
    // Depends on `forwardSpeed` having been refreshed earlier in the same frame, so that the limit
    // of 2 is tested on the current speed.
    car.ShowTransBrake = electronics >= 2 && car.ForwardSpeed() < 2 && IsInBeams(car);
    car.ShowTirePressure = car.Owner().Position().z < -20;
}

}  // namespace

int Vehicle::GetVehicleBodyId() const { return Memory::GetVehicleBodyId(VehicleID, VehicleExtendedID); }

void Vehicle::SetExtendedVehicleID(const std::string& vehicleID, const ExtendedVehicleID& extendedID) {
    // The real body number has to be worked out first, because the next line puts the marker in
    // the body field of `VehicleID`. Nothing else in the car's `VehicleExtendedID` changes.
    VehicleExtendedID.bodyID = Memory::GetVehicleBodyId(vehicleID, extendedID);
    VehicleID = Build::Body.With(vehicleID, Build::ExtendedBodyMarker);
}

void Vehicle::SetDefaultLane() { Lane = Owner().Position().x < 0 ? Lane::Left : Lane::Right; }

void Vehicle::OnWake() {
    rigidBody = Owner().Get<RigidBody>();
    driverInput = Owner().Get<DriverInput>();
    carCamera = Owner().Get<CarCamera>();
    // The qualified name is needed because the inherited field `Dashboard`, which holds the fitted
    // part, hides the class of that name.
    dashBoard = Owner().Get<kestrune::Dashboard>();
    centerOfMass = Owner().Get<CenterOfMass>();
    const Handle<NetView> view = Owner().Get<NetView>();
    // A car without a `NetView` does not count as this client's own.
    isMine = view && view->IsMine();
    FindFittings(*this);
    if (InGarage()) HoldStill(*this);
}

void Vehicle::OnStart() {
    Memory::SteeringAssistBase = Memory::SteeringAssist;
    Memory::SteeringLockBase = Memory::SteeringLock;
    if (Memory::freeRoam) FreeRoamManager::Init();

    // Has to precede the steps below: the power adder and the other digits that they read come
    // from the `VehicleID` that the build takes in.
    BuildCar();
    PrepareToDrive(*this);
    SetUpSounds(*this);
    SetDefaultLane();
    // Slot 0 is for the player's car and slot 1 for the computer's; cars of other clients are not
    // entered.
    if (isMine) Memory::vehicle[IsComputer() ? 1 : 0] = this;
    CameraFrontLeft = corners[0].anchor;
    CameraFrontRight = corners[1].anchor;
    CameraRearLeft = corners[2].anchor;
    CameraRearRight = corners[3].anchor;
}

void Vehicle::OnPhysicsStep() {
    if (!InGarage()) WheelieGlitchCorrection(*this);
    FollowRequests(*this);
    ExhaustFlames(*this);
    EndLoadingOnceLanded(*this);
    // Counts down only while the trans brake is off. The test comes before the subtraction, so the
    // delay can end slightly below zero: 0.01 less a step of 0.02 leaves -0.01, and there it
    // stops.
    if (!TransBrake && TransBrakeDelay > 0) TransBrakeDelay -= Time::PhysicsStep;

    HoldEarlyStart(*this);
    ProcessVehicleActions(*this, CalculateWheelPower(*this));
    // Uses the velocity that the last frame stored, not what the body has at this moment.
    velocity = Owner().DirectionToLocal(RigidBodyVelocity).z;
    ProcessWheelFrictionForces(*this);
    DetermineFrontWheelSteering(*this);
    ApplyAntirollBar(*this);
    ApplyBurnout(*this);
    ApplyPlayerAIControl(*this);
    StoreKinematicsInfo(*this);
}

void Vehicle::OnFrame() {
    UpdateVehiclePositionsInMemory(*this);
    UpdateVehicleIDsInMemory(*this);
    InstallRequestedParts(*this);
    RigidBodyVelocity = rigidBody->velocity;
    CheckCourtesyStaging(*this);
    UpdateVehicleSpeedInMemory(*this);
    ComputerAI(*this);
    ReadSteeringInput(*this);
    // When this returns true the frame ends here, so controls, engine, effects and sounds below
    // are left alone, and so is the refresh of `forwardSpeed`.
    if (HandleReplayData(*this)) return;

    ReadGearbox(*this);
    ShowLamps(*this);
    ResetTransBrake(*this);
    if (!GateByScene(*this)) ArmDelayBox(*this);
    BuildBoost(*this);
    ShowNitrousPurge(*this);
    UpdateEngineSpeed(*this);
    UpdateBlownEngine(*this);
    TirePressure = Digit(Build::TirePressure) / 10.f;
    CheckTractionCapacity(*this);
    Shift(*this);
    UpdateParachute(*this);

    // Signed, so rolling backwards gives a negative value; `ForwardSpeed()` drops the sign.
    forwardSpeed = glm::dot(rigidBody->velocity, Owner().Forward());
    RockAtIdle(*this);
    OfferControls(*this);
    DoPositionChecking(*this);
    ShowTireSmoke(*this);
    PlaySounds(*this);
    FollowRequests(*this);
}

void Vehicle::OnCollision(const Collision& collision) {
    constexpr float SparkSpeed = 15;
    const bool wall = collision.other.name == "Wall", surface = collision.other.tag == "TrackSurface";
    // The check for contacts also protects the call to `front()` below. Name and tag are tested
    // apart, so one object can be both wall and surface: three contacts with it give 3 * 2 = 6
    // sparks.
    if (ForwardSpeed() <= SparkSpeed || collision.contacts.empty() || (!wall && !surface)) return;
    // A spark for each contact and for each of the two that it is, all where the car first touched.
    for (size_t spark = 0; spark < collision.contacts.size() * (wall + surface); ++spark)
        ShowSparks(*this, collision.contacts.front());
    if (wall && playerJumped) BlownEngine = true;
}

}  // namespace kestrune
