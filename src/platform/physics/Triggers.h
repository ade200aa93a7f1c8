#pragma once

#include <span>
#include <vector>

#include "platform/physics/PlacedCollider.h"

namespace kestrune {

/// Follows which colliders overlap which triggers, and tells their listeners.
class Triggers {
public:
    /// Compares the shapes after a step with those after the last. The listeners may change the scene.
    void Update(std::span<const PlacedCollider> shapes);

private:
    struct Pair {
        Handle<Collider> moving;
        Handle<Collider> other;
        bool operator==(const Pair&) const = default;
    };
    struct Place {
        Handle<Collider> collider;
        Vec3 center;
    };

    Vec3 PathOf(const PlacedCollider& shape) const;
    std::vector<Pair> FindOverlaps(std::span<const PlacedCollider> shapes) const;
    bool WasOverlapping(const Pair& pair) const;

    std::vector<Pair> overlaps_;
    std::vector<Place> places_;  ///< of the bodies' colliders
};

}  // namespace kestrune
