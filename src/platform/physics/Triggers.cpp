/*
 * Turns each step's placed shapes into begin, hold and end events for pairs of colliders of which
 * at least one is a trigger. Update searches for new pairs while the last step's pairs and centers
 * are still stored, because the search reads both. It then replaces the two lists, compares old
 * pairs with new ones, and calls the listeners last.
 */
#include "platform/physics/Triggers.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Listeners.h"

namespace kestrune {
namespace {

constexpr float LongestPath = 10;  // m in one step; a body that went farther was put there and passed nothing

void TellBoth(const Handle<Collider>& a, const Handle<Collider>& b, void (TriggerListener::*event)(Object&)) {
    if (!a || !b) return;
    Tell<TriggerListener>(b->Owner(), [&](TriggerListener& listener) { (listener.*event)(a->Owner()); });
    Tell<TriggerListener>(a->Owner(), [&](TriggerListener& listener) { (listener.*event)(b->Owner()); });
}

}  // namespace

// A collider with no stored center gets a zero path, as does one that moved 12 m, over the limit
// of 10.
Vec3 Triggers::PathOf(const PlacedCollider& shape) const {
    const auto last =
        std::ranges::find(places_, shape.collider, [](const Place& place) { return place.collider.Get(); });
    const Vec3 path = last == places_.end() ? Vec3(0) : shape.box.center - last->center;
    return glm::length(path) > LongestPath ? Vec3(0) : path;
}

bool Triggers::WasOverlapping(const Pair& pair) const { return std::ranges::count(overlaps_, pair) > 0; }

std::vector<Triggers::Pair> Triggers::FindOverlaps(std::span<const PlacedCollider> shapes) const {
    std::vector<Pair> found;
    for (const PlacedCollider& moving : shapes) {
        if (!moving.body) continue;
        const Vec3 path = PathOf(moving);
        for (const PlacedCollider& other : shapes) {
            // Two shapes with bodies meet twice in these loops, and the pair is kept only when the
            // earlier in the span is `moving`. Pairs compare by order, so the shapes' relative
            // order must hold from step to step.
            const bool seenFromOther = other.body && &other < &moving;
            if (other.body == moving.body || seenFromOther) continue;
            if (!moving.collider->isTrigger && !other.collider->isTrigger) continue;
            // The path catches a trigger that was crossed whole within the step; it is left on the next.
            const Pair pair{moving.collider, other.collider};
            if (Overlap(moving.box, other.box, WasOverlapping(pair) ? Vec3(0) : path)) found.push_back(pair);
        }
    }
    return found;
}

void Triggers::Update(std::span<const PlacedCollider> shapes) {
    // FindOverlaps runs before the exchange stores its result, so it still sees the old pairs.
    const std::vector<Pair> before = std::exchange(overlaps_, FindOverlaps(shapes));
    places_.clear();
    for (const PlacedCollider& shape : shapes) {
        if (shape.body) places_.push_back({shape.collider, shape.box.center});
    }

    for (const Pair& pair : before) {
        if (!WasOverlapping(pair)) TellBoth(pair.moving, pair.other, &TriggerListener::OnTriggerEnd);
    }
    for (const Pair& pair : overlaps_) {
        // A new pair gets its begin and its first hold in the same step.
        if (std::ranges::count(before, pair) == 0) TellBoth(pair.moving, pair.other, &TriggerListener::OnTriggerBegin);
        TellBoth(pair.moving, pair.other, &TriggerListener::OnTriggerHold);
    }
}

}  // namespace kestrune
