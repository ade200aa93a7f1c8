/*
 * Simulates the bodies in steps of fixed length and shows them ahead of the last one.
 * `ReturnToLastStep` has to undo what `ShowAhead` added before `Step` runs, or the lead would be
 * simulated as real movement. A step takes a snapshot of the running colliders, applies forces and
 * wheels to each body, lets `Dynamics` resolve collisions, writes the poses back, and then updates
 * the triggers and reports new touches. Components enter the lists as they wake; the lists hold
 * handles, so destroyed ones can be dropped later.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Dynamics.h"
#include "platform/physics/Listeners.h"
#include "platform/physics/Triggers.h"
#include "platform/physics/Wheels.h"
#include "platform/scene/Loop.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

/// How far a body's object has been moved beyond its last step, for show.
struct Lead {
    Handle<Object> object;
    Pose change;
};

std::vector<Handle<RigidBody>> allBodies;
std::vector<Handle<Collider>> allColliders;
std::vector<Handle<RaycastWheel>> allWheels;
std::vector<Lead> leads;
std::vector<ContactPair> touches;
Triggers triggers;

/// Those that run now. The dead are dropped from the list on the way.
template <class T>
std::vector<T*> Running(std::vector<Handle<T>>& all) {
    // Members that are alive but not running stay in the list, so they count again once they run.
    std::erase_if(all, [](const Handle<T>& member) { return !member; });
    std::vector<T*> running;
    for (const Handle<T>& member : all) {
        if (member->Running()) running.push_back(member.Get());
    }
    return running;
}

std::vector<PlacedCollider> CurrentShapes() {
    std::vector<PlacedCollider> shapes;
    for (Collider* collider : Running(allColliders)) {
        shapes.push_back({collider, collider->Owner().GetAbove<RigidBody>().Get(), BoxOf(*collider)});
    }
    return shapes;
}

std::vector<RaycastWheel*> WheelsOf(const RigidBody& body) {
    std::vector<RaycastWheel*> wheels = Running(allWheels);
    std::erase_if(wheels, [&](RaycastWheel* wheel) { return wheel->Owner().GetAbove<RigidBody>().Get() != &body; });
    return wheels;
}

/// The body's motion once this step's forces and wheels have acted on it.
Motion Accelerate(RigidBody& body, std::span<const PlacedCollider> scenery, float seconds) {
    Motion motion(body);
    const Motion before = motion;
    const Vec3 weight = Axis::Up * (body.useGravity ? -Physics::Gravity * body.mass : 0);
    // A body of 200 kg weighs 1962 N. Forces that collision listeners add at the end of a step
    // wait in `body.force` for the next one.
    const Vec3 force = std::exchange(body.force, {}) + weight - motion.velocity * body.drag * body.mass;
    motion.velocity += force * motion.inverseMass * seconds;
    // The cap stops a large drag from reversing the spin: 80 per second over 0.02 s would give 1 -
    // 1.6.
    motion.angularVelocity *= 1 - std::min(body.angularDrag * seconds, 1.f);
    motion.angularVelocity += motion.inverseInertia * std::exchange(body.torque, {}) * seconds;
    StepWheels(WheelsOf(body), before, motion, scenery, seconds);
    return motion;
}

bool Stands(const RigidBody& body) { return body.velocity == Vec3(0) && body.angularVelocity == Vec3(0); }

void Move(RigidBody& body, const Motion& motion) {
    Object& object = body.Owner();
    const Vec3 centerBefore = body.WorldCenterOfMass();
    body.velocity = motion.velocity;
    body.angularVelocity = motion.angularVelocity;
    // A body that ends without velocity may still have been shifted by the solver, so its centre
    // is compared too.
    if (Stands(body) && motion.center == centerBefore) return;  // not even rounding may move it
    // Works back from the centre of mass to the object's origin. With that centre at (0, 0.5, 0),
    // a scale of 2 and no rotation, the origin lies 1 m below it.
    object.SetPose({motion.center - motion.rotation * (body.centerOfMass * object.Scale()), motion.rotation});
}

void Report(const Handle<Object>& struck, const Handle<Object>& other, std::vector<Contact> contacts, float sign) {
    // `contacts` is a copy, so the second object can get its normals reversed without spoiling the
    // stored touch.
    for (Contact& contact : contacts) contact.normal *= sign;
    const Collision collision{*other, std::move(contacts)};
    Tell<CollisionListener>(*struck, [&](CollisionListener& listener) { listener.OnCollision(collision); });
}

void ReportNewTouches(std::vector<ContactPair> current) {
    std::vector<ContactPair> known = std::exchange(touches, std::move(current));
    for (const ContactPair& touch : touches) {
        const auto same = [&](const ContactPair& old) {
            return old.first == touch.first && old.second == touch.second;
        };
        if (std::ranges::any_of(known, same)) continue;
        // Several colliders on one scenery object give several pairs with the same two objects.
        // Adding the pair here keeps listeners from being told twice.
        known.push_back(touch);
        Report(touch.first, touch.second, touch.contacts, 1);
        Report(touch.second, touch.first, touch.contacts, -1);
    }
}

void Step() {
    static Dynamics dynamics;
    std::vector<PlacedCollider> shapes = CurrentShapes();
    std::vector<PlacedCollider> scenery;
    std::ranges::copy_if(shapes, std::back_inserter(scenery), [](const PlacedCollider& shape) { return !shape.body; });

    std::vector<MovingBody> bodies;
    // Wheels are handed the scenery alone, which leaves out the vehicle's own colliders and those
    // of other bodies.
    for (RigidBody* body : Running(allBodies)) bodies.push_back({body, Accelerate(*body, scenery, Time::PhysicsStep)});
    std::vector<ContactPair> current = dynamics.Step(bodies, shapes, Time::PhysicsStep);
    for (const auto& [body, motion] : bodies) Move(*body, motion);

    // The bodies' boxes date from before the move; without this, triggers would lag a step behind.
    for (PlacedCollider& shape : shapes) {
        if (shape.body) shape.box = BoxOf(*shape.collider);
    }
    triggers.Update(shapes);
    ReportNewTouches(std::move(current));
}

void ShowAhead() {
    const float seconds = Time::PhysicsLead() * Time::PhysicsStep;
    for (RigidBody* body : Running(allBodies)) {
        if (Stands(*body) || seconds == 0) continue;
        Object& object = body->Owner();
        const Vec3 halfTurn = body->angularVelocity * seconds / 2.f;
        const Quat turn = glm::normalize(Quat(1, halfTurn));
        const Vec3 arm = object.Position() - body->WorldCenterOfMass();
        // The body turns about its centre of mass, so the object's origin swings by `turn * arm -
        // arm` on top of the shift from velocity, which is 0.1 m at 10 m/s and a lead of 0.01 s.
        const Pose change{body->velocity * seconds + turn * arm - arm, turn};
        object.SetPose({object.Position() + change.position, change.rotation * object.Rotation()});
        leads.push_back({&object, change});
    }
    for (RaycastWheel* wheel : Running(allWheels)) ShowWheel(*wheel, seconds);
}

/// Takes the leads back, which keeps whatever the game has moved in the meantime.
void ReturnToLastStep() {
    for (const auto& [object, change] : std::exchange(leads, {})) {
        if (!object) continue;
        object->SetPose({object->Position() - change.position, glm::conjugate(change.rotation) * object->Rotation()});
    }
}

}  // namespace

void RigidBody::OnWake() { allBodies.push_back(this); }
void Collider::OnWake() { allColliders.push_back(this); }
void RaycastWheel::OnWake() { allWheels.push_back(this); }

Vec3 RigidBody::WorldCenterOfMass() const { return Owner().PointToWorld(centerOfMass); }

void RigidBody::AddForceAt(Vec3 added, Vec3 worldPoint) {
    force += added;
    // A force of 10 N upwards, 2 m along +z from the centre, adds a torque of -20 N m about x.
    torque += glm::cross(worldPoint - WorldCenterOfMass(), added);
}

std::optional<RayHit> CastRay(std::span<const PlacedCollider> shapes, Vec3 origin, Vec3 direction, float length) {
    std::optional<RayHit> nearest;
    for (const PlacedCollider& shape : shapes) {
        if (shape.collider->isTrigger) continue;
        // The ray is cut to the nearest hit so far: after a hit at 7, one at 4 replaces it and one
        // at 9 is missed.
        if (const auto hit = Intersect(shape.box, origin, direction, nearest ? nearest->distance : length)) {
            nearest = RayHit{&shape.collider->Owner(), origin + direction * hit->distance, hit->normal, hit->distance};
        }
    }
    return nearest;
}

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length, unsigned layerMask) {
    std::vector<PlacedCollider> shapes = CurrentShapes();
    // Layer 3 passes a mask of 8, since 8 >> 3 is 1.
    std::erase_if(shapes,
                  [&](const PlacedCollider& shape) { return !(layerMask >> shape.collider->Owner().layer & 1); });
    return kestrune::CastRay(shapes, origin, direction, length);
}

void Physics::AttachToLoop() {
    Loop::Attach(Loop::Phase::Input, ReturnToLastStep);
    Loop::Attach(Loop::Phase::Physics, Step);
    Loop::Attach(Loop::Phase::Gestures, ShowAhead);
}

}  // namespace kestrune
