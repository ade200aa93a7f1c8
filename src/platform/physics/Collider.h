#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// A box that follows its object's pose and scale. Below a `RigidBody` it is part of that body; otherwise it is
/// scenery. It counts only while it is enabled and its object is active.
class Collider : public Component {
public:
    explicit Collider(Vec3 size = Vec3(1), Vec3 center = {}, bool isTrigger = false)
        : size(size), center(center), isTrigger(isTrigger) {}

    Vec3 size;       ///< whole edge lengths, in the object's space
    Vec3 center;     ///< in the object's space
    bool isTrigger;  ///< stops nothing, and reports the colliders that overlap it

protected:
    void OnWake() override;
};

/// A collider that is a trigger.
class Trigger : public Collider {
public:
    explicit Trigger(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(size, center, true) {}
};

/// Inherit beside `Component` to hear of overlaps between a collider on the same object and another, when one of
/// them is a trigger and one belongs to a rigid body. `other` is the other collider's own object, not its body's.
class TriggerListener {
public:
    virtual void OnTriggerBegin(Object& /*other*/) {}
    virtual void OnTriggerHold(Object& /*other*/) {}  ///< on every step of the overlap
    virtual void OnTriggerEnd(Object& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Contact {
    Vec3 point;   ///< world space
    Vec3 normal;  ///< world space, pointing away from the other object
};

struct Collision {
    Object& other;  ///< the other rigid body's object, or the scenery collider's
    std::vector<Contact> contacts;
};

/// Inherit beside `Component`, on the object of a rigid body or of a scenery collider, to hear when it is struck.
class CollisionListener {
public:
    virtual void OnCollision(const Collision& collision) = 0;  ///< once, as the two begin to touch

protected:
    ~CollisionListener() = default;
};

}  // namespace kestrune
