/*
 * Checks the life of objects and components, the timing of the loop, the loading of resources and
 * the geometry of poses. A Witness component notes its callbacks in one global list, and the tests
 * step the loop and compare that list with the expected order. TakeCalls empties the list as it
 * returns it, so each comparison covers only what happened since the last one.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "platform/scene/Loop.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
void Frame() { Loop::Step(1.0 / 60); }

// Notes each stage of its life under its owner's name. Count is a routine for the tests to run,
// and eachFrame lets a test put its own code into the frame callback.
class Witness : public Component {
public:
    std::function<void()> eachFrame;

    Routine Count() {
        Note("one");
        co_await Seconds(1);
        Note("two");
        co_await NextFrame();
        Note("three");
    }

private:
    void Note(const char* event) { calls.push_back(Owner().name + " " + event); }
    void OnWake() override { Note("wake"); }
    void OnSwitchOn() override { Note("on"); }
    void OnSwitchOff() override { Note("off"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        // An empty std::function would throw when called, so a Witness without a task skips it.
        if (eachFrame) eachFrame();
    }
};

TEST(Scene, WakesEverythingBeforeLoadHandlersAndStarts) {
    Scenes::Register("pits", [] {
        auto& first = Object::Create("a").Add<Witness>();
        Scenes::WhenLoaded(first, [](const std::string& scene) { calls.push_back(scene); });
        // Disabled from the start, it is woken with the rest but gets neither "on" nor "start"
        // until it is enabled.
        Object::Create("b").AddDisabled<Witness>();
        calls.push_back("built");
    });
    Scenes::Load("pits");
    Frame();
    Frame();
    EXPECT_THAT(TakeCalls(), ElementsAre("built", "a wake", "a on", "b wake", "pits", "a start"));

    const auto late = World::Find("b")->Get("Witness");
    late->SetEnabled(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("b on"));
    Frame();
    // Switching off and on again repeats those two callbacks but not the start, which comes once.
    late->SetEnabled(false);
    late->SetEnabled(true);
    Frame();
    EXPECT_THAT(TakeCalls(), ElementsAre("b start", "b off", "b on"));
}

TEST(Scene, ALoadKeepsOnlyMarkedObjectsAndEmptiesTheOthersHandles) {
    Scenes::Register("empty", [] {});
    Object& kept = Object::Create("kept");
    kept.KeepAcrossScenes();
    const Handle<Object> keptChild = &kept.AddChild("child");
    const Handle<Witness> lost = &Object::Create("lost").AddChild("child").Add<Witness>();
    // The wrapped callback does nothing once its component is gone, so a late answer leaves no
    // note.
    const auto answer = lost->WhileAlive([] { calls.push_back("answered"); });
    Scenes::Load("empty");
    // Drops the notes of waking. The load waits for the next frame, in which the child still
    // starts before it is switched off and destroyed.
    TakeCalls();
    Frame();
    answer();
    EXPECT_THAT(TakeCalls(), ElementsAre("child start", "child off", "child destroy"));
    EXPECT_TRUE(keptChild);
    EXPECT_FALSE(lost);
    EXPECT_THROW(lost->Enabled(), std::logic_error);
}

TEST(Scene, AnExceptionIsLoggedAndTheOtherComponentsRun) {
    // Using an empty handle throws, which stands in for a fault in the game's code. It must count
    // as one defect and not keep "b" from its frame.
    Object::Create("a").Add<Witness>().eachFrame = [] { Handle<Object>()->Destroy(); };
    int frames = 0;
    Object::Create("b").Add<Witness>().eachFrame = [&] { ++frames; };
    Frame();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(Log::DefectCount(), 1);
}

TEST(Scene, RoutinesAndTimersRunWhileDisabledAndDieWithTheirComponent) {
    auto& witness = Object::Create("a").AddDisabled<Witness>();
    int ticks = 0;
    // First after 0.5 s, then every second: ticks at 0.5, 1.5 and 2.5. The object goes at 1 + 2 =
    // 3 s, which makes three.
    witness.Repeat(0.5, 1, [&] { ++ticks; });
    witness.Run(witness.Count());
    Loop::StepFor(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a one", "a two"));
    witness.Owner().Destroy(2);
    Loop::StepFor(10);
    // There is no "off" before the destruction, because the component was never on.
    EXPECT_THAT(TakeCalls(), ElementsAre("a three", "a destroy"));
    EXPECT_EQ(ticks, 3);
}

TEST(Scene, PhysicsStepsDoNotDependOnTheFrameRate) {
    int steps = 0;
    Loop::Attach(Loop::Phase::Physics, [&] { ++steps; });
    for (const int fps : {24, 60, 144}) {
        // Five seconds at any rate must give 5 * 60 = 300 steps. At 24 frames a second that is 2.5
        // steps a frame, so the remainder has to carry over.
        for (int frame = 0; frame < fps * 5; ++frame) Loop::Step(1.0 / fps);
        EXPECT_EQ(std::exchange(steps, 0), 300) << fps;
    }
}

TEST(Scene, AModelIsEquippedAndPreparedBeforeItWakes) {
    Resources::Register<Model>("Props/", [](std::string_view path) {
        return path == "Props/Cone" ? std::make_shared<Model>(Model{[](Object& root) { root.AddChild("Tip"); }})
                                    : nullptr;
    });
    EquipModels("Props/", [](Object& root, std::string_view) { root.Add<Witness>(); });
    // The equipment and this callback both run before waking, which is why the first note already
    // bears the new name.
    const auto cone = Instantiate("Props/Cone", {{1, 2, 3}}, [](Object& root) { root.name = "named"; });
    EXPECT_THAT(TakeCalls(), ElementsAre("named wake", "named on"));
    EXPECT_EQ(cone->Find("Tip")->Position(), Vec3(1, 2, 3));

    EXPECT_FALSE(Instantiate("Props/Barrel"));
    // A model that is missing is reported once, however often it is asked for.
    EXPECT_FALSE(Instantiate("Props/Barrel"));
    EXPECT_EQ(Log::DefectCount(), 1);
}

TEST(Scene, AResourceKeptWhileUsedStaysWhileHeldAndAmongTheLastFew) {
    int made = 0;
    Resources::Register<std::string>(
        "Pictures/",
        [&](std::string_view path) {
            ++made;
            return std::make_shared<std::string>(path);
        },
        Resources::Keeping::WhileUsed);
    const auto Load = [](int n) { return Resources::Load<std::string>(fmt::format("Pictures/{}", n)); };
    const std::shared_ptr<std::string> held = Load(0);
    // Held only weakly, so nothing but the cache's spares keeps it alive.
    const std::weak_ptr<std::string> dropped = Load(1);
    // Loads exactly SparesKept other pictures, which pushes number 1 out. Were SparesKept 4, these
    // would be numbers 2 to 5.
    for (int n = 2; n <= Resources::SparesKept + 1; ++n) Load(n);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Load(0), held);
    EXPECT_EQ(*Load(Resources::SparesKept + 1), fmt::format("Pictures/{}", Resources::SparesKept + 1));
    // Numbers 0 to SparesKept + 1 were made once each; the two loads just above came from the
    // cache.
    EXPECT_EQ(made, Resources::SparesKept + 2);
    EXPECT_EQ(*Load(1), "Pictures/1");
    EXPECT_EQ(made, Resources::SparesKept + 3);
}

TEST(Geometry, ReparentingKeepsTheWorldPoseInALeftHandedSpace) {
    Object& car = Object::Create("car");
    car.SetPose({{0, 0, 10}, FromEuler(0, 90, 0)});
    // In a left-handed space a positive yaw turns forward towards the right.
    EXPECT_LT(glm::distance(car.Forward(), Axis::Right), 1e-5f);

    Object& wing = Object::Create("wing");
    wing.SetPosition({2, 0, 10});
    wing.SetParent(&car);
    // The wing stands 2 m to the world's right of the car, which is straight ahead for a car
    // turned by 90 degrees.
    EXPECT_LT(glm::distance(wing.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    // Turning the car back swings its child along, to 10 + 2 = 12 on z.
    car.SetEuler({});
    EXPECT_LT(glm::distance(wing.Position(), Vec3(0, 0, 12)), 1e-5f);
}

TEST(Geometry, EulerAnglesRoundTripAndLookRotationAims) {
    // Angles come back in the range from 0 to 360, so 344 must not return as -16.
    for (const Vec3& angles : {Vec3(0), Vec3(344, 0, 0), Vec3(20, 200, 350), Vec3(80, 45, 10), Vec3(0, 180, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x << " " << angles.y;
    // Straight down is the hard case, as the aim is then parallel to the up axis.
    for (const Vec3& aim : {Vec3(1, 2, -3), Vec3(0, -1, 0)})
        EXPECT_LT(glm::distance(LookRotation(aim) * Axis::Forward, glm::normalize(aim)), 1e-5f);
    // Takes the short way of 20 degrees across the seam and does not wrap the result: 350 + 10 =
    // 360.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

}  // namespace
}  // namespace kestrune
