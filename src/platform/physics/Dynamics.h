#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/Motion.h"
#include "platform/physics/PlacedCollider.h"

namespace kestrune {

struct MovingBody {
    RigidBody* body;
    Motion motion;
};

/// Two solids in contact. The normals point from `second` to `first`.
struct ContactPair {
    Handle<Object> first;
    Handle<Object> second;
    std::vector<Contact> contacts;
};

/// Keeps solids out of each other and moves the bodies on. This is all that knows Bullet.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Advances each body's motion, which already holds the step's forces, and returns what touches.
    std::vector<ContactPair> Step(std::span<MovingBody> bodies, std::span<const PlacedCollider> shapes, float seconds);

private:
    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace kestrune
