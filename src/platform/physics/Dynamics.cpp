/*
 * Resolves collisions in Bullet for motions that already hold the step's forces. A step finds or
 * builds a Bullet twin for each solid, loads the bodies' motions into their twins, drops the twins
 * nobody asked for, simulates, copies the results back and gathers the contacts. The game's own
 * state leads: a twin is kept only while its boxes match, and a body's twin is overwritten on each
 * step.
 */
#include "platform/physics/Dynamics.h"

#include <bullet/btBulletDynamicsCommon.h>

#include <algorithm>
#include <list>

namespace kestrune {
namespace {

constexpr float Friction = 0.5f;  // of each side; Bullet multiplies the two
constexpr float Tolerance = 0.002f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Equal but for the rounding of a trip through world space.
bool AreAlike(const OrientedBox& a, const OrientedBox& b) {
    // Both signs of a quaternion mean the same turn, hence the absolute value. The limit of 1 -
    // 0.000004 lets through a difference of about 0.0057 rad, a third of a degree.
    return glm::distance(a.center, b.center) < Tolerance && glm::distance(a.halfSize, b.halfSize) < Tolerance &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - Tolerance * Tolerance;
}

/// Bullet's twin of a rigid body or of one piece of scenery.
class Solid {
public:
    /// A body's `boxes` are around its centre of mass; those of scenery are in the world.
    Solid(btDynamicsWorld& world, Component& source, std::vector<OrientedBox> boxes, float mass)
        : source(&source), boxes(std::move(boxes)), body(mass, nullptr, &compound_), world_(world) {
        for (const OrientedBox& box : this->boxes) {
            compound_.addChildShape(ToBullet(box.center, box.rotation), &parts_.emplace_back(ToBullet(box.halfSize)));
        }
        body.setFriction(Friction);
        body.setFlags(0);  // no gyroscopic force
        body.setUserPointer(this);
        // Poses and speeds are written from outside on each step, so a slow body must not fall
        // asleep in Bullet and stay put.
        if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(&body);
    }
    Solid(const Solid&) = delete;
    ~Solid() { world_.removeRigidBody(&body); }

private:
    // Bullet keeps bare pointers to these shapes. A list does not move its elements as it grows,
    // and the order of declaration makes the shapes outlive the body that uses them.
    std::list<btBoxShape> parts_;
    btCompoundShape compound_{false};

public:
    Handle<Component> source;
    std::vector<OrientedBox> boxes;
    btRigidBody body;
    bool used = true;

private:
    btDynamicsWorld& world_;
};

std::vector<OrientedBox> BoxesAroundCenter(const MovingBody& moving, std::span<const PlacedCollider> shapes) {
    const Quat toLocal = glm::conjugate(moving.motion.rotation);
    std::vector<OrientedBox> boxes;
    for (const auto& [collider, body, box] : shapes) {
        if (body != moving.body || collider->isTrigger) continue;
        // Bullet puts a body's origin at its centre of mass. Seen from there the boxes stay the
        // same however the body moves, so its twin can be kept.
        boxes.push_back({toLocal * (box.center - moving.motion.center), toLocal * box.rotation, box.halfSize});
    }
    return boxes;
}

void Load(btRigidBody& twin, const MovingBody& moving) {
    const Motion& motion = moving.motion;
    twin.setMassProps(moving.body->mass, ToBullet(InertiaOf(*moving.body)));
    twin.setLinearFactor(ToBullet(motion.freeToMove));
    twin.setAngularFactor(ToBullet(motion.freeToTurn));
    twin.setLinearVelocity(ToBullet(motion.velocity));
    twin.setAngularVelocity(ToBullet(motion.angularVelocity));
    // Comes last, as Bullet works out the world inertia here from the mass properties and the new
    // rotation.
    twin.setCenterOfMassTransform(ToBullet(motion.center, motion.rotation));
}

void Store(const btRigidBody& twin, Motion& motion) {
    motion.center = FromBullet(twin.getCenterOfMassPosition());
    motion.rotation = glm::normalize(FromBullet(twin.getOrientation()));
    motion.velocity = FromBullet(twin.getLinearVelocity());
    motion.angularVelocity = FromBullet(twin.getAngularVelocity());
}

Object& ObjectOf(const btCollisionObject* twin) { return static_cast<Solid*>(twin->getUserPointer())->source->Owner(); }

}  // namespace

struct Dynamics::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Declared last so that it is destroyed first: each solid takes itself out of `world`, which
    // must still exist.
    std::list<Solid> solids;

    /// The twin of `source`, made anew if its boxes have changed.
    Solid& Twin(Component& source, std::vector<OrientedBox> boxes, float mass) {
        for (Solid& solid : solids) {
            // The mass is not compared, since `Load` writes a body's mass on each step.
            if (solid.source.Get() != &source || !std::ranges::equal(solid.boxes, boxes, AreAlike)) continue;
            solid.used = true;
            return solid;
        }
        return solids.emplace_back(world, source, std::move(boxes), mass);
    }

    std::vector<ContactPair> Touches() {
        std::vector<ContactPair> touches;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            ContactPair touch{&ObjectOf(manifold.getBody0()), &ObjectOf(manifold.getBody1())};
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                // Bullet also keeps manifolds for pairs that are merely close; a positive distance
                // is a gap.
                if (point.getDistance() > 0) continue;
                touch.contacts.push_back({FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
            }
            if (!touch.contacts.empty()) touches.push_back(std::move(touch));
        }
        return touches;
    }
};

Dynamics::Dynamics() : world_(std::make_unique<World>()) {
    world_->world.setGravity({0, 0, 0});
    // Bullet need not refresh the bounds of resting scenery: a box that has moved by more than the
    // tolerance gets a new twin.
    world_->world.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

std::vector<ContactPair> Dynamics::Step(std::span<MovingBody> bodies, std::span<const PlacedCollider> shapes,
                                        float seconds) {
    for (Solid& solid : world_->solids) solid.used = false;
    for (const PlacedCollider& shape : shapes) {
        if (!shape.body && !shape.collider->isTrigger) world_->Twin(*shape.collider, {shape.box}, 0);
    }
    std::vector<btRigidBody*> twins;
    for (const MovingBody& moving : bodies) {
        twins.push_back(&world_->Twin(*moving.body, BoxesAroundCenter(moving, shapes), moving.body->mass).body);
        Load(*twins.back(), moving);
    }
    // Must precede the simulation, or a body whose boxes changed would collide with its own old
    // twin.
    world_->solids.remove_if([](const Solid& solid) { return !solid.used; });

    // With 0 substeps Bullet takes one step of exactly `seconds` and carries no remainder over to
    // the next call.
    world_->world.stepSimulation(seconds, 0);
    for (size_t i = 0; i < bodies.size(); ++i) Store(*twins[i], bodies[i].motion);
    return world_->Touches();
}

}  // namespace kestrune
