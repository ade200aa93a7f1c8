#pragma once

#include "core/Lane.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace kestrune {

class Vehicle;

/// A volume of one lane that hears only colliders named "Stage", and acts on a car's staging probe, which also carries
/// that tag. Once a run has finished and may not be restaged, it hears no second entry or exit.
class LaneZone : public Component, public TriggerListener {
public:
    void OnTriggerBegin(Object& other) final { Touch(other, true); }
    void OnTriggerEnd(Object& other) final { Touch(other, false); }

protected:
    explicit LaneZone(Lane lane) : lane_(lane) {}
    virtual void OnCar(Vehicle& car, bool inside) = 0;
    /// Whether a contact of this car uses up the zone's one entry or exit.
    virtual bool UsesUp(const Vehicle&) const { return true; }

    const Lane lane_;

private:
    void Touch(Object& other, bool inside);

    bool entered_ = false;
    bool exited_ = false;
};

/// A pre-stage or a stage beam.
class StagingBeam final : public LaneZone {
public:
    enum class Kind { PreStage, Stage };
    StagingBeam(Lane lane, Kind kind) : LaneZone(lane), kind_(kind) {}

private:
    void OnCar(Vehicle& car, bool inside) override;
    /// Only the cars of this device.
    bool UsesUp(const Vehicle& car) const override;

    Kind kind_;
};

/// The entry zone around the beams. A car that drives in takes the lane and hands over its dial-in and its name.
class TreeOn final : public LaneZone {
public:
    explicit TreeOn(Lane lane) : LaneZone(lane) {}

private:
    void OnCar(Vehicle& car, bool inside) override;
};

/// The stretch just past the beams, from which a driver is told to reverse.
class BackUp final : public Component, public TriggerListener {
public:
    explicit BackUp(Lane lane) : lane_(lane) {}
    void OnTriggerHold(Object& other) override;
    void OnTriggerEnd(Object& other) override;

private:
    Lane lane_;
};

/// The end of the shut-down area. The player's car leaving it begins a new run.
class ResetTiming final : public Component, public TriggerListener {
public:
    void OnTriggerEnd(Object& other) override;
};

/// The car whose staging probe this is, if it is one.
Handle<Vehicle> CarOfProbe(const Object& collider);

}  // namespace kestrune
