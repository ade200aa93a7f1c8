#pragma once

#include "core/Lane.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace kestrune {

class Vehicle;

/// A volume of one lane that reacts to a car's staging probe. Once a run has finished and may not be restaged, it
/// reports no second entry or exit.
class LaneZone : public Component, public TriggerListener {
public:
    void OnTriggerBegin(Object& other) final { Touch(other, true); }
    void OnTriggerEnd(Object& other) final { Touch(other, false); }

protected:
    explicit LaneZone(Lane lane) : lane_(lane) {}
    /// Returns whether this contact uses the zone up.
    virtual bool OnCar(Vehicle& car, bool inside) = 0;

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
    bool OnCar(Vehicle& car, bool inside) override;

    Kind kind_;
};

/// The entry zone around the beams. A car that drives in takes the lane and hands over its dial-in and its name.
class TreeOn final : public LaneZone {
public:
    explicit TreeOn(Lane lane) : LaneZone(lane) {}

private:
    bool OnCar(Vehicle& car, bool inside) override;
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
