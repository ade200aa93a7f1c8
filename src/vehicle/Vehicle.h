#pragma once

#include <array>
#include <cmath>

#include "core/Lane.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "vehicle/CarData.h"
#include "vehicle/CarParts.h"
#include "vehicle/CarState.h"
#include "vehicle/Setup.h"

namespace kestrune {

class CarCamera;
class CenterOfMass;
class Dashboard;
class DriverInput;

/// The component of every car, in the garage and in a race. It assembles the car from its build and drives it by its
/// controls. Its fields lie in the groups that it inherits; what acts on them is in assembly/, drive/ and effects/.
class Vehicle : public Component,
                public CollisionListener,
                public CarData,
                public CarSetup,
                public CarControls,
                public EngineState,
                public ChassisState,
                public AutoPilotState,
                public CarFittings,
                public CarParts,
                public CarSounds {
public:
    /// The wheel anchors of the car that started last.
    static inline Handle<Object> CameraFrontLeft, CameraFrontRight, CameraRearLeft, CameraRearRight;

    kestrune::Lane Lane = kestrune::Lane::None;
    bool isMine = false;      ///< made by this client, for the player or the computer
    bool RebuildCar = false;  ///< a request

    Handle<RigidBody> rigidBody;
    Handle<DriverInput> driverInput;
    Handle<CarCamera> carCamera;
    Handle<kestrune::Dashboard> dashBoard;
    Handle<CenterOfMass> centerOfMass;

    bool IsComputer() const { return CompType == ComputerCar; }
    /// The car that this client's player drives.
    bool IsPlayers() const { return isMine && !IsComputer(); }
    float ForwardSpeed() const { return std::abs(forwardSpeed); }
    int Digit(const Field& field) const { return field.Read(VehicleID); }
    Adder PowerAdder() const { return Build::AdderOf(VehicleID); }
    int GetVehicleBodyId() const;

    /// Changes the car's own copy of the build without rebuilding it.
    void SetExtendedVehicleID(const std::string& vehicleID, const ExtendedVehicleID& extendedID);
    /// By the side of the strip on which it stands.
    void SetDefaultLane();
    void SetEasterEggSmoke();
    void SetLightBars(bool on);
    bool AreLightBarsLit() const;

    // The lane lock, for a scene to bind to a control. Nothing in the game's own code uses it.
    void LockRB();
    void UnlockRB();
    /// Locks the car once the set-up has let it go.
    Routine DoLock();
    static bool ShouldRotate(float yaw);
    /// "Left" or "Right" for a position across one of the first strip's lanes, else "".
    static std::string_view ShouldCenter(float x);
    /// Whether the steering assist should hold a car at that place.
    static bool ShouldLockRotation(const Vec3& position);

    void BuildCar();
    void Dyno();
    void InstallHood();
    /// Refits the hood; a scene may bind it to a control.
    void bookmark() { InstallHood(); }
    void InstallWing();
    void InstallWheels();
    void InstallPlate();
    void InstallHeadLights();
    void InstallAccessories();

private:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollision(const Collision& collision) override;
};

}  // namespace kestrune
