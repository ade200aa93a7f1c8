/*
 * Drives a cart on four ray-cast wheels over a flat road and checks how it moves and what it
 * touches. The fixture attaches physics to the loop, builds road, cart, probe and wheels, and the
 * tests then set forces or velocities and advance time through Loop. Results are read back from
 * the cart's pose, the body's velocity and the event lists that a Witness collects. Wheel order
 * matters, because tests address the front and rear pairs by index.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Loop.h"

namespace kestrune {
namespace {

struct Witness : Component, TriggerListener, CollisionListener {
    void OnTriggerBegin(Object& other) override { events.push_back("begin " + other.name); }
    void OnTriggerEnd(Object& other) override { events.push_back("end " + other.name); }
    void OnCollision(const Collision& collision) override {
        events.push_back("hit " + collision.other.name);
        // Keeps the first contact of the latest collision; at() throws if a collision ever comes
        // without contacts.
        contact = collision.contacts.at(0);
    }
    std::vector<std::string> events;
    Contact contact;
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        Physics::AttachToLoop();
        // The box is 2 thick and centred at y = -1, so the road's surface lies at y = 0.
        Object::Create("Road").Add<Collider>(Vec3(100, 2, 2000), Vec3(0, -1, 500));
        // The box reaches from z = -2.2 to 2.2, which decides where the cart's nose meets a wall.
        cart.Add<Collider>(Vec3(1.8f, 0.8f, 4.4f), Vec3(0, 0.75f, 0));
        probe.Add<Trigger>(Vec3(0.3f));
        body.mass = 1400;
        body.gyration = {1.3f, 1.4f, 0.7f};
        body.centerOfMass = {0, 0.55f, 0};
        // The front pair comes first, so wheels 0 and 1 steer and wheels 2 and 3 drive.
        for (const Vec3& hub :
             {Vec3(-0.8f, 0.4f, 1.4f), {0.8f, 0.4f, 1.4f}, {-0.8f, 0.4f, -1.4f}, {0.8f, 0.4f, -1.4f}}) {
            wheels.push_back(&cart.AddChild("Wheel", hub).Add<RaycastWheel>());
            wheels.back()->settings.forwardGrip = 6;
        }
    }

    Witness& AddBeam(float z) {
        Object& beam = Object::Create("Beam");
        beam.Add<Trigger>(Vec3(4, 2, 0.02f), Vec3(0, 1, z));
        return beam.Add<Witness>();
    }

    // Splits the force over the two rear wheels and multiplies by the radius to get torque: 8000 N
    // becomes 4000 N at the rim of each.
    void Drive(float newtons) { wheels[2]->motorTorque = wheels[3]->motorTorque = newtons / 2 * wheels[2]->radius; }

    using Events = std::vector<std::string>;
    // Must stay above probe and body, whose initialisers use it, since members are initialised in
    // the order of declaration.
    Object& cart = Object::Create("Cart");
    Object& probe = cart.AddChild("Probe", {0, 0.5f, 2.5f});
    RigidBody& body = cart.Add<RigidBody>();
    std::vector<RaycastWheel*> wheels;
};

TEST_F(PhysicsTest, ABrakedBodyStandsDeadStillAgainstItsMotor) {
    cart.SetPose({{3, 1, 400}, FromEuler(0, 30, 0)});
    for (RaycastWheel* wheel : wheels) wheel->brakeTorque = 4000;
    Drive(8000);
    Loop::StepFor(4);
    const Vec3 settled = cart.Position();
    Loop::StepFor(20);
    // Compared exactly, because even a tiny creep per step would add up over 20 seconds.
    EXPECT_EQ(cart.Position(), settled);
    EXPECT_LT(glm::distance(settled, Vec3(3, 0, 400)), 0.02f);
}

TEST_F(PhysicsTest, ALaunchAtFourGDoesNotFlipIt) {
    for (const Vec3& centerOfMass : {Vec3(0, 0.55f, 0), Vec3(0, 1.05f, -1)}) {
        // The same cart serves both rounds, so motor, pose and speeds are reset, and it settles
        // for two seconds before the launch.
        Drive(0);
        cart.SetPose({});
        body.velocity = body.angularVelocity = {};
        body.centerOfMass = centerOfMass;
        body.angularDrag = 3;
        Loop::StepFor(2);
        Drive(4 * Physics::Gravity * body.mass);
        for (int step = 0; step < 120; ++step) {
            Loop::Step(1.0 / 60);
            // Pitch is taken as a difference of angles, because a small tilt below zero can read
            // as nearly 360.
            ASSERT_LT(std::abs(AngleBetween(0, cart.Euler().x)), 16);
        }
        // Two seconds at 4 g give 8 g in speed.
        EXPECT_NEAR(body.velocity.z, 8 * Physics::Gravity, 6);
        EXPECT_NEAR(cart.Position().x, 0, 0.1f);
    }
}

TEST_F(PhysicsTest, AWheelWithoutFrictionSpinsAndPushesNothing) {
    wheels[2]->forwardFriction = wheels[3]->forwardFriction = 0;
    Drive(20000);
    Loop::StepFor(2);
    EXPECT_NEAR(cart.Position().z, 0, 0.01f);
    EXPECT_GT(wheels[2]->state.spinRate, 10);
}

TEST_F(PhysicsTest, DragSlowsByItsShareOfTheSpeedAndSteeringTurnsUnlessOnTheRail) {
    body.velocity.z = 50;
    body.drag = 0.1475f;
    body.constraints = BodyConstraints::Rail;
    wheels[0]->steerAngle = wheels[1]->steerAngle = 10;
    Loop::StepFor(2);
    // Exponential decay: 50 * exp(-0.295) is about 37.2. The steered wheels must not move the cart
    // sideways while it is on the rail.
    EXPECT_NEAR(body.velocity.z, 50 * std::exp(-2 * 0.1475f), 0.1f);
    EXPECT_NEAR(cart.Position().x, 0, 1e-3f);

    body.constraints = BodyConstraints::None;
    Loop::StepFor(1);
    EXPECT_GT(cart.Position().x, 1);
}

TEST_F(PhysicsTest, AThinTriggerSeesEveryPassAtSpeed) {
    std::vector<Witness*> beams;
    // At 100 m/s and 60 physics steps a second the probe moves about 1.67 m a step, far more than
    // its own 0.3 m plus the beam's 0.02 m. The spacing of 7.3 m makes the crossings fall at
    // different points within a step.
    for (int i = 0; i < 10; ++i) beams.push_back(&AddBeam(20 + 7.3f * i));
    body.velocity.z = 100;
    Loop::StepFor(1);
    for (const Witness* beam : beams) {
        EXPECT_EQ(std::ranges::count(beam->events, "begin Probe"), 1);
        EXPECT_EQ(std::ranges::count(beam->events, "end Probe"), 1);
    }
}

TEST_F(PhysicsTest, TriggersFollowPlacedBodiesAndRescaledColliders) {
    Witness& passed = AddBeam(20);
    Witness& beam = AddBeam(52.9f);
    Loop::StepFor(0.1);
    // A placed body jumps: the beam at 20 lies on the way but must see nothing. The probe now ends
    // at 50 + 2.5 + 0.15 = 52.65, short of the beam at 52.9.
    cart.SetPosition({0, 0, 50});
    Loop::StepFor(0.1);
    EXPECT_EQ(passed.events, Events{});
    EXPECT_EQ(beam.events, Events{});

    // Three times the size, the probe reaches 52.5 + 0.45 = 52.95 and touches the beam without
    // having moved.
    probe.SetLocalScale(Vec3(3));
    Loop::StepFor(0.1);
    cart.SetPosition({0, 0, 49});
    Loop::StepFor(0.1);
    EXPECT_EQ(beam.events, (Events{"begin Probe", "end Probe"}));
}

TEST_F(PhysicsTest, AWallStopsABodyAndIsReportedOnce) {
    Object::Create("Wall").Add<Collider>(Vec3(20, 4, 1), Vec3(0, 2, 10.5f));
    const Witness& witness = cart.Add<Witness>();
    body.velocity.z = 10;
    Drive(3000);
    Loop::StepFor(2);
    // The wall's face is at z = 10 and the cart's nose is 2.2 ahead of its origin.
    EXPECT_NEAR(cart.Position().z, 7.8f, 0.1f);
    ASSERT_FALSE(witness.events.empty());
    EXPECT_EQ(witness.events[0], "hit Wall");
    // The motor keeps pressing the cart to the wall, so a report per step would give far more
    // events than this.
    EXPECT_LT(witness.events.size(), 4u);
    EXPECT_NEAR(witness.contact.normal.z, -1, 0.01f);

    // Starts at x = 5, beside the cart, so that only the wall is in the way.
    const auto hit = Physics::CastRay({5, 1, 0}, Axis::Forward, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Wall");
    EXPECT_FLOAT_EQ(hit->distance, 10);
    EXPECT_FALSE(Physics::CastRay({5, 1, 0}, Axis::Forward, 50, 1u << 10));
}

TEST_F(PhysicsTest, ABodyMovesEvenlyBetweenSteps) {
    body.velocity.z = 90;
    for (int frame = 0; frame < 100; ++frame) {
        const float before = cart.Position().z;
        Loop::Step(1.0 / 144);
        // Frames are shorter than physics steps, so unsmoothed positions would stand still in some
        // frames and jump 1.5 m in others instead of moving 0.625 m in each.
        ASSERT_NEAR(cart.Position().z - before, 90.f / 144, 0.005f);
    }
}

}  // namespace
}  // namespace kestrune
