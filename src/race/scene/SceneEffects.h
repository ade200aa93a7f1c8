#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

// Small things in the race scenes that react to the cars.
namespace kestrune {

/// Sets an effect off when a car hits it. While its easter egg is switched on, it shows another.
class CollisionParticle : public Component, public CollisionListener, public TriggerListener {
public:
    Handle<Object> particleEffect;
    Handle<Object> easterEggParticle;
    int particleId = 0;  ///< in `Memory::easterEgg`

    void OnCollision(const Collision& collision) override;
    void OnTriggerBegin(Object& other) override;

private:
    /// Returns whether it was the easter egg.
    bool SetOff() const;
};

/// The burnout box, whose water is there only while a car stands in it.
class LockTrack : public Component, public TriggerListener {
public:
    explicit LockTrack(Handle<Object> waterBoxCollider) : water_(waterBoxCollider) {}

    void OnTriggerHold(Object& other) override { Flood(other, true); }
    void OnTriggerEnd(Object& other) override { Flood(other, false); }

private:
    void Flood(const Object& visitor, bool flooded) const;

    Handle<Object> water_;
};

/// Clears what a burnout leaves behind, after a while.
class DestroyBurnout : public Component {
    void OnStart() override;
};

/// The surface of the augmented-reality view, shown only while that is set up.
class DestroyARPlane : public Component {
    void OnFrame() override;
};

/// Gives its object's renderer a flat mesh of unit squares in the x-y plane.
class Grid : public Component {
public:
    Grid(int xSize, int ySize) : xSize_(xSize), ySize_(ySize) {}

private:
    void OnWake() override;

    int xSize_;
    int ySize_;
};

}  // namespace kestrune
