/*
 * Builds each race place and checks it against what the race relies on: lamps and boards found by
 * name, lane triggers at the right stretch of track, and scenery that stays clear of the fixed
 * cameras and their view of the results. The RacePlace tests run once for each name listed at the
 * suite's instantiation, with exceptions for _City where it has different parts. Both camera tests
 * move points into a mesh's own space and go through its triangles. The SignSheet tests need no
 * place and check how sign entries are read and how faults in them are reported.
 */
#include "content/places/Places.h"

#include <gmock/gmock.h>

#include "content/places/Artwork.h"
#include "content/places/Course.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"

#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Model.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

// The parameter is the end of the place's name, so _City builds Places/_City. SetUp registers the
// places before it asks for one, and TearDown empties the World, after which place_ refers to
// nothing usable.
class RacePlace : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        RegisterPlaces();
        place_ = Instantiate("Places/" + GetParam());
    }
    void TearDown() override { World::Clear(); }

    template <class T>
    void ExpectHas(const std::string& name) {
        // Searches at any depth and tests the handle before using it. A missing name is recorded
        // without ending the test, so one run lists them all.
        const Handle<Object> object = place_->FindBelow(name);
        EXPECT_TRUE(object && object->Get<T>()) << name;
    }

    Handle<Object> place_;
};

// The timing system skips what it does not find, so a misspelt lamp would only stay dark.
TEST_P(RacePlace, HasEveryLampAndBoardOfBothLanes) {
    for (const std::string side : {"Left", "Right"}) {
        const std::string initial = side.substr(0, 1);
        // Looked up by its full path, so moving this object within the tree breaks it, while the
        // parts found by FindBelow may sit at any depth.
        EXPECT_TRUE(World::Find("Track/Tree Control/TreeOn" + side));
        // The left lane is the one with negative x.
        EXPECT_EQ(place_->FindBelow("Green" + initial)->Position().x < 0, side == "Left");
        ExpectHas<Flare>("Red" + initial);
        for (int i = 1; i <= 3; ++i) ExpectHas<Flare>(fmt::format("Yellow{}{}", initial, i));
        // The flares carry the whole side in their names, as in LeftFlare1, while the lamps carry
        // the initial, as in YellowL1.
        for (int i = 1; i <= 12; ++i) ExpectHas<Flare>(fmt::format("{}Flare{}", side, i));
        for (const char* board : {"ET", "MPH", "Win"}) ExpectHas<Text3D>("Score" + side + board);
        for (const char* column : {"Left", "Center", "Right"}) ExpectHas<Text3D>("TimeTicket" + side + column + "Text");
        // The city has no dial-in displays or beam lamps to check, so what all places share must
        // be tested above this line.
        if (GetParam() == "_City") continue;
        ExpectHas<Text3D>("DialInDisplay" + side);
        for (const std::string beam : {"PreStage", "Stage"})
            for (const char* twin : {"", "Off"}) ExpectHas<Renderer>(beam + initial + twin);
    }
    EXPECT_TRUE(place_->FindBelow("Flashlight"));
    EXPECT_EQ(place_->FindBelow("Marquee")->GetAllBelow<Flare>().size(), 9);
    const bool city = GetParam() == "_City";
    const Handle<Object> lights = place_->FindBelow(city ? "RedLight1" : "TimingSystemLights");
    ASSERT_TRUE(lights);
    EXPECT_EQ(lights->GetAllBelow<Flare>().size(), city ? 3 : 8);
    EXPECT_EQ(lights->GetAllBelow<Light>().size(), city ? 3 : 8);
    // Checked both ways: the bulbs must exist in _Track_v2 and be absent from the other places.
    for (const char* bulb : {"AutoStartBulbOn", "AutoStartBulbOff"})
        EXPECT_EQ(place_->FindBelow(bulb) != nullptr, GetParam() == "_Track_v2") << bulb;
}

// The lane's triggers, in world z, and where the lane's things must lie.
TEST_P(RacePlace, LaysEachLanesTriggersWhereTheRaceLooksForThem) {
    struct Span {
        float low, high;
    };
    // Gives a trigger's extent along one world axis, 0 for x and 2 for z. A missing trigger is
    // reported and yields an empty span, so the checks after it still run.
    const auto spanOf = [&](const std::string& name, int axis) {
        const Handle<Object> object = place_->FindBelow(name);
        const Handle<Trigger> trigger = object ? object->Get<Trigger>() : nullptr;
        if (!trigger) {
            ADD_FAILURE() << name;
            return Span{};
        }
        const float middle = object->PointToWorld(trigger->center)[axis];
        // Half the size after scaling: size 4 at scale 0.5 reaches 1 to each side. Rotation is
        // left out, so the trigger's axes have to line up with the world's.
        const float half = trigger->size[axis] * object->Scale()[axis] / 2;
        return Span{middle - half, middle + half};
    };
    // Multiplying x by the sign makes outward positive in both lanes, so one set of checks serves
    // both.
    for (const auto& [side, sign] : {std::pair{"Left", -1.f}, std::pair{"Right", 1.f}}) {
        SCOPED_TRACE(side);
        const Vec3 spawn = place_->FindBelow(std::string("Spawn") + side)->Position();
        EXPECT_LT(spawn.z, -20) << "the tyre pressure is set behind -20";
        EXPECT_GT(spawn.x * sign, 2);

        const Span entry = spanOf(std::string("TreeOn") + side, 2);
        const Span preStage = spanOf(std::string("PreStage") + side, 2);
        const Span stage = spanOf(std::string("Stage") + side, 2);
        // Along z the order is spawn, start of the entry zone, pre-stage, stage. The entry zone
        // ends beyond the stage beam, so a car in either beam is still inside it.
        EXPECT_GT(entry.low, spawn.z);
        EXPECT_LT(entry.low, preStage.low);
        EXPECT_GT(entry.high, stage.high);
        EXPECT_LT(preStage.high, stage.low) << "a car can stop in the pre-stage beam alone";
        EXPECT_LT(stage.low, 0);
        EXPECT_GT(spanOf(std::string("BackUp") + side, 2).low, stage.high);
        const Span burnoutBox = spanOf(std::string("LockTrack") + side, 2);
        EXPECT_LT(burnoutBox.high, -5);
        EXPECT_TRUE(burnoutBox.low < spawn.z && spawn.z < burnoutBox.high) << "the car starts in the burnout box";
        const Handle<Object> water = place_->FindBelow(std::string("LockTrack") + side)->Find("WaterBoxCollider");
        // The water trigger must exist but start out inactive.
        EXPECT_TRUE(water && water->Get<Trigger>() && !water->ActiveSelf());

        // Each lane's entry zone covers that lane alone.
        const Span across = spanOf(std::string("TreeOn") + side, 0);
        // The sign swaps the ends in the left lane: -8 to -1 becomes 8 and 1, hence min and max.
        // The inner edge must stay on the lane's own side of x = 0.
        EXPECT_GT(std::min(across.low * sign, across.high * sign), 0);
        EXPECT_GT(std::max(across.low * sign, across.high * sign), std::abs(spawn.x) + 1);
    }
    // Outside the loop because both lanes share this trigger.
    EXPECT_GT(spanOf("ResetTiming", 2).low, 850);
}

TEST_P(RacePlace, KeepsSceneryAwayFromTheFixedCameras) {
    const float lastX = GetParam() == "_City" ? 10 : 15;
    // These repeat the positions of the fixed cameras and have to change along with them. The loop
    // below adds three mirrored pairs, which makes 13 spots.
    std::vector<Vec3> spots = {{0.4f, 7.68f, -16.66f},  {0.12f, 7.69f, 53.2f}, {-20.64f, 9.62f, 100},
                               {0.12f, 7.68f, 386.45f}, {0, 1.6f, 16.9f},      {0, 1.8f, 108.28f},
                               {0, 4.35f, 400}};
    for (const float side : {-1.f, 1.f})
        spots.insert(spots.end(), {{side * 4.4f, 3.1f, -17.6f}, {side * 10, 6, -8}, {side * lastX, 4.35f, 630}});

    constexpr float Clearance = 0.6f;
    for (const Handle<Renderer>& renderer : place_->GetAllBelow<Renderer>()) {
        const MeshData& mesh = renderer->mesh->Data(0);
        // Clamping a spot to the box gives the box's nearest point. A spot inside the box is its
        // own nearest point, at distance 0, and so counts as near.
        const auto isNear = [](const Bounds& box, Vec3 spot) {
            return glm::distance(spot, glm::clamp(spot, box.low, box.high)) < Clearance;
        };
        for (const Vec3& spot : spots) {
            const Vec3 local = renderer->Owner().PointToLocal(spot);
            // Rules out most meshes by their whole extent before the costly pass over triangles.
            if (!isNear(renderer->mesh->Extent(0), local)) continue;
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                Bounds triangle;
                for (size_t corner = i; corner < i + 3; ++corner)
                    triangle.Include(mesh.vertices[mesh.indices[corner]].position);
                // Tests the triangle's bounding box, which is stricter than the triangle: a large
                // slanted one can fail although its surface is farther away. The assert stops at
                // the first hit instead of reporting every triangle.
                ASSERT_FALSE(isNear(triangle, local)) << renderer->Owner().name << " at z = " << spot.z;
            }
        }
    }
}

/// Whether the segment from `from` to `to` passes through the triangle.
bool Crosses(Vec3 from, Vec3 to, const std::array<Vec3, 3>& corner) {
    // The Möller–Trumbore test: u and v place the hit within the triangle, and t is the share of
    // the way from the start to the end. Triangles count from either face.
    const Vec3 along = to - from, side1 = corner[1] - corner[0], side2 = corner[2] - corner[0];
    const Vec3 across = glm::cross(along, side2);
    const float determinant = glm::dot(side1, across);
    // The segment runs parallel to the triangle, or the triangle has no area; either way it counts
    // as no crossing, and the divisions below are avoided.
    if (std::abs(determinant) < 1e-9f) return false;
    const Vec3 offset = from - corner[0];
    const float u = glm::dot(offset, across) / determinant;
    const Vec3 turned = glm::cross(offset, side1);
    const float v = glm::dot(along, turned) / determinant;
    const float t = glm::dot(side2, turned) / determinant;
    // t excludes both ends, so a triangle that merely touches the camera or the figure doesn't
    // hide it.
    return u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1;
}

// The timing moves the finish arch to the quarter mile. The cameras there must still read both ends of each figure.
TEST_P(RacePlace, ShowsTheResultsToTheFinishCameras) {
    const Handle<Object> arch = place_->FindBelow("Flashlight");
    // Comes before any world position is read, so that figures and scenery are judged with the
    // arch in its new place.
    arch->SetPosition(arch->Position() + Vec3(0, 0, Course::QuarterMile - Course::EighthMile));
    std::vector<std::pair<std::string, Vec3>> figures;
    for (const std::string side : {"Left", "Right"}) {
        for (const char* figure : {"ET", "MPH"}) {
            const Handle<Object> text = place_->FindBelow("Score" + side + figure);
            // The middle and both ends of the figure, in the text's own space. Two lanes with two
            // figures each give 12 points.
            for (const float end : {-3.5f, 0.f, 3.5f})
                figures.emplace_back(text->name, text->PointToWorld({end, 0, 0}));
        }
    }
    for (const Handle<Renderer>& renderer : place_->GetAllBelow<Renderer>()) {
        const Object& owner = renderer->Owner();
        for (const Vec3& camera : {Vec3(0, 4.35f, 400), Vec3(0.12f, 7.68f, 386.45f)}) {
            for (const auto& [name, spot] : figures) {
                // Moving the two ends into the mesh's space spares transforming every vertex, and
                // a straight line stays straight.
                const Vec3 from = owner.PointToLocal(camera), to = owner.PointToLocal(spot);
                const Bounds& extent = renderer->mesh->Extent(0);
                // Skips the mesh when the whole segment lies to one side of its extent on some
                // axis, for instance when both ends are below its lowest x.
                if (glm::any(glm::lessThan(glm::max(from, to), extent.low)) ||
                    glm::any(glm::greaterThan(glm::min(from, to), extent.high)))
                    continue;
                const MeshData& mesh = renderer->mesh->Data(0);
                for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                    std::array<Vec3, 3> corners;
                    for (int k = 0; k < 3; ++k) corners[k] = mesh.vertices[mesh.indices[i + k]].position;
                    ASSERT_FALSE(Crosses(from, to, corners))
                        << name << " behind " << owner.name << " from z = " << camera.z;
                }
            }
        }
    }
}

// These strings also steer the branches on GetParam() above, so a renamed place has to be changed
// there too.
INSTANTIATE_TEST_SUITE_P(Places, RacePlace, testing::Values("_Track_v2", "_Track_2", "_City"));

TEST(SignSheet, ReadsEveryEntryAndStartsAShortListOver) {
    const std::string sheet = ReadAsset(Artwork::SignSheet);
    const Json lists = Json::parse(sheet);
    // Takes the lists and their lengths from the sheet itself, so a new entry is covered without a
    // change here.
    for (const auto& [list, entries] : lists.items())
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) EXPECT_NO_THROW(Artwork::SignIn(sheet, list, i));

    const char* two = R"({"shops": [{"text": "A", "ground": "#102030", "ink": "#FFFFFF"},
                                    {"text": "B", "ground": "#405060", "ink": "#000000"}]})";
    // Index 3 in a list of two wraps round to 3 % 2 = 1, the second entry.
    const Artwork::Sign sign = Artwork::SignIn(two, "shops", 3);
    EXPECT_EQ(sign.text, "B");
    EXPECT_EQ(sign.ground, Color::Hex(0x405060));
}

TEST(SignSheet, AFaultNamesTheFileAndTheKey) {
    // In order: a colour that can't be read, a missing key, a missing list and a sheet that breaks
    // off.
    const std::pair<const char*, const char*> broken[] = {
        {R"({"shops": [{"text": "A", "ground": "#102030", "ink": "neon"}]})", "\"neon\""},
        {R"({"shops": [{"text": "A", "ground": "#102030"}]})", "ink"},
        {R"({"banners": []})", "shops"},
        {R"({"shops": [)", "parse"},
    };
    for (const auto& [sheet, key] : broken) {
        try {
            Artwork::SignIn(sheet, "shops", 0);
            ADD_FAILURE() << sheet;
        } catch (const std::exception& error) {
            // Even when the sheet can't be parsed, the message has to name the file and the entry
            // that was asked for.
            EXPECT_THAT(error.what(),
                        testing::AllOf(testing::HasSubstr("places/signs.json, shops[0]"), testing::HasSubstr(key)));
        }
    }
}

}  // namespace
}  // namespace kestrune
