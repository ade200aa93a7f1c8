/*
 * Puts cars together from build strings, in the garage or on the track, and checks the resulting
 * scene objects: parts, wheels, flames, stickers and paint. The build has to be fitted before the
 * scene is entered. Rebuilds, previews and repaints are requested by raising flags in Memory,
 * which the game takes up in a later frame, so time must pass before the result is read. The
 * helpers return references to live vehicles; after a rebuild that destroys the car it must be
 * looked up again.
 */
#include "driver/TestRuns.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkidMarker.h"
#include "platform/render/Text3D.h"
#include "platform/scene/World.h"
#include "shop/paint/PaintCar.h"
#include "store/GoldMenu.h"
#include "store/RealRacers.h"
#include "support/Builds.h"
#include "support/GameTest.h"
#include "vehicle/Previews.h"
#include "vehicle/assembly/Parts.h"
#include "vehicle/effects/Effects.h"

namespace kestrune {
namespace {

// The order counts, since the tests compare it with the car's flame slots one by one.
const std::vector<std::string> TwoTipsUnderThrottle{"FireL1", "FireL2", "FireR1", "FireR2"};

// Takes the first object tagged "Paint" as standing for the whole car.
Color BodyColorOf(Vehicle& car) { return FindTagged(car, "Paint").at(0)->Get<Renderer>()->material.bodyColor; }

class Assembly : public GameTest {
protected:
    // Done in the constructor, which the test framework runs before SetUp.
    Assembly() { PlayAsGuest(); }

    Vehicle& Show() {
        Play("tap \"GarageIcon\"\nwait 4");
        return *World::Find("Car")->Get<Vehicle>();
    }

    // Fits the build first, because the car is assembled from it on entering the race. Entry 0 is
    // the player's own car; the opponent of a "Computer" race is entry 1.
    Vehicle& Race(std::string_view build, int body = 0) {
        FitBuild(build, body);
        EnterRace(game);
        game.Wait(2);
        return *Memory::vehicle[0];
    }

    /// The names of the flames that burn once the throttle key is "up" or "down".
    std::vector<std::string> Flames(const Vehicle& car, std::string_view throttle) {
        // The word "up" in the format is the name of the key and the argument is what happens to
        // it, so pressing the throttle reads "key up down".
        Play(fmt::format("key up {}\nwait 0.1", throttle));
        std::vector<std::string> names;
        // An empty slot yields an empty name instead of being skipped, so a missing flame shows up
        // in the comparison.
        for (const Handle<Object>& flame : car.flames) names.push_back(flame ? flame->name : "");
        return names;
    }
};

TEST_F(Assembly, InTheGarageTheCarStandsOnItsWheelsAndRocks) {
    Vehicle& car = Show();
    for (const Corner& corner : car.corners) EXPECT_TRUE(corner.wheel->state.grounded);
    EXPECT_TRUE(car.Idle_Sound->IsPlaying() && car.Idle_Sound->Volume() > 0.9f);
    EXPECT_EQ(BodyColorOf(car), Color::Grey(0.125f));
    // The height of the car's right-hand axis is the sine of its roll. The largest value over 60
    // frames is kept, as a single frame might catch the car level while it rocks.
    float lean = 0;
    for (int frame = 0; frame < 60; ++frame, game.Frame()) lean = std::max(lean, std::abs(car.Owner().Right().y));
    EXPECT_GT(lean, 0.001f);
    // The factor removes the height and leaves the distance from the centre along the ground.
    EXPECT_LT(glm::length(car.Owner().Position() * Vec3(1, 0, 1)), 0.05f);
}

TEST_F(Assembly, PartsFollowTheBuildAndARebuildAddsNothing) {
    const std::string build = WithDigits(Memory::VehicleID, {{Build::Wing, 4},
                                                             {Build::Hood, 2},
                                                             {Build::PowerAdder, 3},
                                                             {Build::Exhaust, 2},
                                                             {Build::RideHeight, 1},
                                                             {Build::WheelieBars, 4},
                                                             {Build::Brakes, 4},
                                                             {Build::RearTire, 8}});
    Vehicle& car = Race(build, 2);
    EXPECT_TRUE(car.Wing && car.Hood && car.Engine && car.Headers && car.FireLocations.left[3]);
    EXPECT_TRUE(car.Wheelie && car.Chute && car.corners[3].tire);
    EXPECT_EQ(car.corners[3].anchor->LocalScale(), Vec3(1.28f, 1.03f, 1.03f));
    // This is the sine of the pitch: 0.02 is a little over one degree.
    EXPECT_GT(car.Owner().Forward().y, 0.02f) << "a gasser lifts its nose";

    // Taken before the second build. An equal number of renderers afterwards means that the old
    // parts were removed, and equal positions mean that offsets were set anew and not added to
    // those already applied.
    const size_t renderers = car.Owner().GetAllBelow<Renderer>().size();
    const Vec3 bar = car.WheelieBar->LocalPosition(), wheel = car.corners[2].wheel->Owner().LocalPosition();
    car.BuildCar();
    game.Frame();  // the new parachute folds its flag away when it starts
    EXPECT_EQ(car.Owner().GetAllBelow<Renderer>().size(), renderers);
    EXPECT_EQ(car.WheelieBar->LocalPosition(), bar);
    EXPECT_EQ(car.corners[2].wheel->Owner().LocalPosition(), wheel);
}

TEST_F(Assembly, APagesChoiceShowsAtOnce) {
    Vehicle& car = Race(Build::Intake.With(Memory::VehicleID, 4));
    Memory::GameScreen = "ChassisTires";
    // Wheel 41 is sold nowhere, and rides on its tyre like any plain wheel.
    for (const int wheel : {12, 41}) {
        // The wheel is written first and the tyre into the result, so the preview has both. Tyre 8
        // must give the same anchor scale under either wheel.
        ChassisPreview::VehicleID = Build::RearTire.With(Build::RearWheel.With(Memory::VehicleID, wheel), 8);
        Memory::InstallNewWheels = true;
        game.Frame();
        EXPECT_EQ(car.corners[2].anchor->LocalScale(), Vec3(1.28f, 1.03f, 1.03f));
        EXPECT_EQ(car.corners[2].tire->Parent(), car.corners[2].anchor) << wheel;
    }

    Memory::GameScreen = "PaintHood";
    for (const int hood : {1, 3}) {
        HoodPreview::hoodID = hood;
        Memory::InstallNewHood = true;
        game.Frame();
        EXPECT_TRUE(car.Hood);
        // Hood 3 comes second, so the engine that hood 1 revealed has to be taken away again.
        EXPECT_EQ(bool(car.Engine), hood == 1) << "the carburettors stand through hood 1";
    }

    Memory::GameScreen = "PaintWing";
    // Wing 0 follows a fitted one, which checks removal and not merely that none was added.
    for (const int wing : {2, 0}) {
        WingPreview::wingID = wing;
        Memory::InstallNewWing = true;
        game.Frame();
        EXPECT_EQ(bool(car.Wing), wing != 0);
    }
}

TEST_F(Assembly, FlamesBurnAtAllTheTipsOfTheirLayoutOrNotAtAll) {
    std::string build = Build::Exhaust.With(Memory::VehicleID, 3);
    // Write changes the string in place, whereas With in the line above returns a changed copy.
    Build::PowerAdder.Write(build, static_cast<int>(Adder::NitrousPlate));
    Vehicle& car = Race(build);
    EXPECT_EQ(Flames(car, "down"), TwoTipsUnderThrottle);
    EXPECT_GT(car.flames[0]->Get<Particles>()->style.startColor.b, 0.9f) << "a nitrous car's flames are blue";
    EXPECT_EQ(Flames(car, "up"), (std::vector<std::string>{"FireL1", "FireR1"}));

    // Empties one of the tip handles. Pressing the throttle would otherwise bring back FireL2 and
    // FireR2; now the pair from the released throttle has to stay as it was.
    car.FireLocations.right[0] = {};
    EXPECT_EQ(Flames(car, "down"), (std::vector<std::string>{"FireL1", "FireR1"})) << "nothing changes without a tip";
}

TEST_F(Assembly, ADragstersTurbosBurnAtTwoTipsButOnlyWhileAllEightAreThere) {
    Vehicle& dragster = Race(Build::PowerAdder.With(Memory::VehicleID, static_cast<int>(Adder::TwinTurbo)), 59);
    EXPECT_EQ(Flames(dragster, "down"), TwoTipsUnderThrottle);
    // The last of the eight locations, four on each side. Although the throttle is released
    // afterwards, the flames must remain those of the pressed throttle.
    dragster.FireLocations.right[3] = {};
    EXPECT_EQ(Flames(dragster, "up"), TwoTipsUnderThrottle) << "nothing changes without a tip";
}

TEST_F(Assembly, TheFrontTyreSizesOnlyItsOwnCarsStagingProbe) {
    // Only the player's build is changed. If the probe were sized from the player's build for
    // every car, the opponent's would shrink to 0.5 too.
    FitBuild(Build::FrontTire.With(Memory::VehicleID, 4));
    EnterRace(game, {.mode = "Computer"});
    game.Wait(2);
    EXPECT_EQ(Memory::vehicle[0]->Stage->LocalScale(), Vec3(0.5f));
    EXPECT_EQ(Memory::vehicle[1]->Stage->LocalScale(), Vec3(1));
}

TEST_F(Assembly, AnotherPlayersCarShowsTheCompetitorsNameEvenBeforeItIsKnown) {
    EnterRace(game, {.mode = "Computer"});
    game.Wait(2);
    Vehicle& other = *Memory::vehicle[1];
    other.isMine = false;  // as a car of another client
    ASSERT_TRUE(other.WindowStickers);
    // The empty name comes second, so it has to replace "Bob" on both doors and not leave him
    // there.
    for (const char* competitor : {"Bob", ""}) {
        Memory::CompetitorName = competitor;
        InspectAndLetter(other);
        for (const char* side : {"NameLeft", "NameRight"})
            EXPECT_EQ(other.WindowStickers->FindBelow(side)->Get<Text3D>()->text, competitor) << side;
    }
}

TEST_F(Assembly, ACarIsInspectedByItsOwnHorsepowerSoThatBothDevicesAgree) {
    EnterRace(game, {.mode = "Computer"});
    game.Wait(2);
    Vehicle& other = *Memory::vehicle[1];
    other.isMine = false;
    ASSERT_TRUE(other.WindowStickers) << "it has doors, so it is inspected";
    // Clears these fields so that the outcome does not hang on the values the opponent happened to
    // get in them.
    for (const Field field : {Build::WheelieBars, Build::RollCage, Build::RearSuspension, Build::StallRpm, Build::Fuel})
        other.VehicleID = field.With(other.VehicleID, 0);
    other.Horsepower = 1100;
    // The car's own 1100 is under the limit. With 5000 for the player the inspection would fail if
    // it read the player's figure.
    for (const int players : {1100, 5000}) {  // x275 allows 1200
        Memory::Horsepower = players;
        // Set again on each pass, so that the second does not depend on what the first inspection
        // left here.
        other.Class = 3;
        InspectAndLetter(other);
        EXPECT_FALSE(other.InspectionFail) << players;
    }
}

TEST_F(Assembly, AFastCarsSparksAllRiseFromItsFirstContactWithAWall) {
    Vehicle& car = Race(Memory::VehicleID);
    Object& wall = Object::Create("Wall");
    car.forwardSpeed = 20;
    const Vec3 first{1, 0.2f, 30};
    // Calls the handler through its interface with two contacts made up by hand. They lie about
    // two units apart, so a spark placed at the second one would clearly miss the tolerance below.
    static_cast<CollisionListener&>(car).OnCollision({wall, {{first, {-1, 0, 0}}, {{1, 0.5f, 32}, {0, 0, -1}}}});
    std::vector<Vec3> sparks;
    for (const Object* child : car.Owner().Children())
        if (child->name == "SparksL") sparks.push_back(child->Position());
    ASSERT_EQ(sparks.size(), 2u);
    for (const Vec3& spark : sparks) EXPECT_LT(glm::distance(spark, first), 0.001f);
}

TEST_F(Assembly, SpinningTyresLayOneSkidTrail) {
    Vehicle& car = Race(Memory::VehicleID);
    car.LostTraction = true;
    ApplyBurnout(car);
    // Exactly one marker may be skidding, however many the car has.
    EXPECT_EQ(std::ranges::count_if(car.m_WheelEffects, &SkidMarker::IsSkidding), 1);
}

TEST_F(Assembly, ARacerKeepsItsLiveryPartsWhenItsTextureIdsAreInTheRecord) {
    // The texture id is stored in the extended record, and before the race builds the car. The
    // stripes must be chosen with that record at hand.
    Memory::SetExtendedPaintID(Paint::Lettering2.Texture().With(Paint::Placeholder, 86), Memory::VehicleExtendedID);
    EXPECT_TRUE(Race(Memory::VehicleID, 82).BodyStripes);
}

TEST_F(Assembly, OnlyAHoodThatStandsOpenTakesTheSponsorStickersOffBody90) {
    constexpr int Stickers = 85;
    // Hood 10 opens only flat, and a roots blower shows through it; hood 2 is the cowl, which stands open.
    for (const auto& [hood, kept] : {std::pair(10, true), {2, false}}) {
        // IsRealRacer counts from 1, the table from 0.
        VData car = RealRacers[Memory::IsRealRacer(90) - 1].Record();
        // Makes sure that the racer starts with the stickers. Otherwise their absence under hood 2
        // would prove nothing.
        ASSERT_EQ(TextureOf(Paint::Lettering2, car.PaintID, car.VehicleExtendedID), Stickers);
        Build::RollCage.Write(car.VehicleID, 5);
        Build::PowerAdder.Write(car.VehicleID, static_cast<int>(Adder::RootsBlower));
        ExtendedVehicleID extended = car.VehicleExtendedID;
        extended.hoodID = hood;
        // The build has one digit for the hood, so hood 10 is written as 9 and its true number
        // goes into the extended record. The check on GetVehicleHoodID below confirms that the two
        // are read together.
        car.SetExtendedVehicleID(Build::Hood.With(car.VehicleID, hood < 10 ? hood : 9), extended);
        GoldMenu::AddVehicle(car);
        Memory::DestroyTheCar = true;
        // The garage is opened on the first pass only. On the second the raised flag alone has to
        // replace the car that stands there.
        if (hood == 10) Show();
        game.Wait(2);
        // Looked up again, since the previous car has been destroyed.
        Vehicle& shown = *World::Find("Car")->Get<Vehicle>();
        ASSERT_EQ(Memory::GetVehicleHoodID(shown.VehicleID, shown.VehicleExtendedID), hood);
        EXPECT_EQ(TextureOf(Paint::Lettering2, shown) == Stickers, kept) << hood;
        // The player's saved paint has to agree with what the car shows.
        EXPECT_EQ(TextureOf(Paint::Lettering2, Memory::PaintID, Memory::VehicleExtendedID) == Stickers, kept) << hood;
    }
}

TEST_F(Assembly, TwoCarsKeepTheirOwnPaintThoughARepaintIsPending) {
    const std::string paint = Memory::PaintID;
    EnterRace(game, {.mode = "Computer"});
    Memory::RepaintCar = true;
    game.Wait(0.1);
    // The player's car keeps its grey and the opponent a colour of its own, while the flag is
    // still up at the end: the race neither carries out the repaint nor drops it.
    EXPECT_EQ(BodyColorOf(*Memory::vehicle[0]), Color::Grey(0.125f));
    EXPECT_NE(BodyColorOf(*Memory::vehicle[1]), Color::Grey(0.125f));
    EXPECT_EQ(Paint::BodyColor.Text(Memory::PaintID), Paint::BodyColor.Text(paint));
    EXPECT_TRUE(Memory::RepaintCar);
}

TEST_F(Assembly, ARepaintRaisedWithARebuildWaitsForTheNewModel) {
    Show();
    // A leftover value that must not win. Colours are saved in thousandths, so the new model's
    // 0.125 gives 125 below, where a repaint made too early would save 500.
    PaintCar::ColorRed = 0.5f;  // as the car that goes left it
    Memory::DestroyTheCar = Memory::RepaintCar = true;
    game.Wait(1);
    EXPECT_FALSE(Memory::RepaintCar);
    EXPECT_EQ(Paint::BodyRed.Read(Memory::PaintID), 125);
    EXPECT_EQ(BodyColorOf(*World::Find("Car")->Get<Vehicle>()), Color::Grey(0.125f));
}

TEST_F(Assembly, ADamagedSavedPaintIsNotAppliedAndItsRepaintIsDropped) {
    // The marker says that the texture id is in the extended record, and the next line removes the
    // list from there, so the paint cannot be resolved.
    Memory::PaintID = Paint::Lettering2.Texture().With(Paint::Placeholder, Paint::ExtendedTextureMarker);
    Memory::VehicleExtendedID.texturesID.reset();
    // Taken before the car is shown. It must be unchanged at the end, which means that nothing of
    // the damaged paint was loaded into the editor.
    const std::string state = PaintCar::State.Compose();
    Vehicle& car = Show();
    Memory::RepaintCar = true;
    game.Frame();
    EXPECT_FALSE(Memory::RepaintCar);
    EXPECT_EQ(PaintCar::State.Compose(), state);
    EXPECT_EQ(car.PaintID, Memory::PaintID);
}

TEST_F(Assembly, ARepaintShowsAnUnboughtTextureButDoesNotInstallIt) {
    Vehicle& car = Show();
    PaintCar::ColorRed = 0.5f;
    PaintCar::Lettering2.id = 110;
    Memory::RepaintCar = true;
    game.Frame();
    // The colour goes both to the car and into the saved paint, as 500 thousandths. The texture is
    // seen on the car alone, and the saved paint keeps 0 for it.
    EXPECT_EQ(BodyColorOf(car).r, 0.5f);
    EXPECT_EQ(TextureOf(Paint::Lettering2, car), 110);
    EXPECT_EQ(Paint::BodyRed.Read(Memory::PaintID), 500);
    EXPECT_EQ(TextureOf(Paint::Lettering2, Memory::PaintID, Memory::VehicleExtendedID), 0);
}

}  // namespace
}  // namespace kestrune
