/*
 * Instantiates the car models and checks them against the names, tags, layers and child positions
 * by which the game finds their parts. Most tests go through ForEveryBody, which builds one body
 * at a time from its folder and empties the World before the next. The others cover the shared
 * models, the list of paths in FileNames, the soundness of the meshes and how long meshes stay in
 * memory. The last test feeds damaged body descriptions to the parser and reads its error
 * messages.
 */
#include "content/cars/CarModels.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/cars/body/BodySpec.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastWheel.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

using Names = std::vector<std::string>;

// Bodies 53 to 59, both ends included, follow other rules: they have their own engine models, no
// Hood0, fire locations on both sides and a different child order in their headers.
bool IsOpen(int id) { return id >= 53 && id <= 59; }

// The World outlives a test, so the destructor empties it even after a failure. The constructor
// runs for each test, which means that RegisterContent has to bear being called repeatedly.
class CarModels : public testing::Test {
protected:
    CarModels() { RegisterContent(); }
    ~CarModels() override { World::Clear(); }

    // The object belongs to the World, so the reference is good only until the object is destroyed
    // or the World cleared. With turned set, the model faces backwards, 180 degrees about the y
    // axis.
    static Object& Make(int id, const std::string& name, bool turned = false) {
        return *Instantiate(CarFolder(id) + name, {{}, FromEuler(0, turned ? 180 : 0, 0)});
    }

    // Body 93 has no plain BaseLow to build here; its base goes by another name.
    static Object& MakeBody(int id) { return Make(id, id == 93 ? "base_bars" : "BaseLow"); }

    // Ids start at 1 and include BodyCount. Clearing after each check means that a check can't
    // carry an object over to the next id; the trace puts the id into failure messages.
    static void ForEveryBody(const std::function<void(int)>& check) {
        for (int id = 1; id <= Cars::BodyCount; ++id) {
            SCOPED_TRACE(id);
            check(id);
            World::Clear();
        }
    }

    static int CountTagged(Object& root, std::string_view tag) {
        int count = 0;
        // Adds 1 for a part that has both the tag and a renderer, so a tag on an empty group
        // doesn't count.
        root.Walk([&](Object& part) { count += part.tag == tag && part.Get<Renderer>(); });
        return count;
    }
};

TEST_F(CarModels, EveryBodyHasItsWheelsInOrderAndItsProbe) {
    ForEveryBody([](int id) {
        Object& car = MakeBody(id);
        EXPECT_EQ(car.tag, "PlayerVehicle");
        EXPECT_EQ(car.layer, 10);
        Names wheels;
        for (const auto& wheel : car.GetAllBelow<RaycastWheel>()) {
            // The reference into the vector holds only until the next emplace_back, so it is used
            // within this pass alone.
            const std::string& name = wheels.emplace_back(wheel->Owner().name);
            // The wheelie bar has its place in the order below, but the rules for hubs and visuals
            // don't apply to it.
            if (name == "WheelieBar") continue;
            const Vec3 hub = wheel->Owner().Position();
            // FrontLeft, for instance, must point to Wheels/VisualFrontLeft.
            EXPECT_EQ(wheel->visual, car.Find("Wheels/Visual" + name));
            // The car stands at the origin, so a hub at the height of its radius puts the bottom
            // of the wheel at y = 0.
            EXPECT_NEAR(hub.y, wheel->radius, 1e-4);
            // Forward is +z and right is +x: FrontLeft needs a positive z and an x that is not
            // positive.
            EXPECT_EQ(hub.z > 0, name.starts_with("Front"));
            EXPECT_EQ(hub.x > 0, name.ends_with("Right"));
        }
        // The comparison covers the order too, so moving a wheel within the model fails here even
        // when its name is kept.
        EXPECT_EQ(wheels, (Names{"WheelieBar", "FrontLeft", "FrontRight", "RearLeft", "RearRight"}));

        Object& probe = *car.FindBelow("Stage");
        EXPECT_EQ(probe.tag, "Stage");
        EXPECT_TRUE(probe.Get<Trigger>());
        // The probe has to sit exactly two levels below the car, and level with the front hubs
        // along z.
        EXPECT_EQ(&*probe.Parent()->Parent(), &car);
        EXPECT_NEAR(probe.Position().z, car.FindBelow("FrontLeft")->Position().z, 1e-4);
    });
}

TEST_F(CarModels, EveryBodyHasItsAnchorsTagsAndStickers) {
    ForEveryBody([](int id) {
        Object& car = MakeBody(id);
        for (const char* name : {"ChuteLocation", "WheelieLocation", "NitrousLeftLocation", "NitrousRightLocation",
                                 "AccessoryParent", "hLights", "CameraTarget"}) {
            EXPECT_TRUE(car.FindBelow(name)) << name;
        }
        EXPECT_TRUE(car.FindBelow("DriverSeatCamera")->Get<Camera>());
        // This lookup goes by type alone, so an emitter that came before the smoke in the body
        // would be taken in its place.
        EXPECT_EQ(car.GetBelow<Particles>()->Owner().name, "TireSmoke");
        // An open body needs both locations; any other body must lack at least one of them.
        EXPECT_EQ(bool(car.FindBelow("FireL1Location") && car.FindBelow("FireR4Location")), IsOpen(id));
        for (const char* name : {"ClassLeft", "ClassRight", "ClassFront", "NameLeft", "NameRight"}) {
            EXPECT_TRUE(car.Find("WindowStickers")->Find(name)->Get<Text3D>()) << name;
        }
        // These names contain spaces and those of the window stickers don't; the two spellings are
        // not interchangeable.
        for (const char* name :
             {"Class Left", "Class Right", "Class Front", "Name Left", "Name Right", "Rear Sticker"}) {
            EXPECT_TRUE(car.Find("Window Lettering")->Find(name)->Get<Text3D>()) << name;
        }
        for (const char* tag : {"Paint", "Windows", "Dazeroed"}) EXPECT_GT(CountTagged(car, tag), 0) << tag;
        // Checked both ways: a listed body must have such parts and an unlisted one must have
        // none. Body 94 is in this set and in the next.
        EXPECT_EQ(CountTagged(car, "Stripes") > 0, (std::set{69, 70, 77, 79, 80, 94}.contains(id)));
        EXPECT_EQ(CountTagged(car, "Stickers") > 0, (std::set{84, 88, 90, 94}.contains(id)));
        EXPECT_EQ(bool(car.FindBelow("go_vinyltop")), id == 75 || id == 79);
    });
}

// The numbers are child indices, listed from the foremost tip to the rearmost. In the models that
// both tables name, a closed body's index is two higher than an open one's, so adding or removing
// a child ahead of the tips shifts them all.
TEST_F(CarModels, HeadersHoldTheirTipsAtTheAgreedChildren) {
    struct Order {
        const char* model;
        std::vector<int> right, left;  // front to back
    };
    const std::vector<Order> closed = {
        {"Headers2", {5, 4, 3, 2}, {9, 8, 7, 6}}, {"Headers3", {2}, {3}}, {"Headers4", {2}, {3}}};
    const std::vector<Order> open = {{"Headers2", {3, 2, 1, 0}, {7, 6, 5, 4}},
                                     {"Headers3", {0}, {1}},
                                     {"Headers4", {0}, {1}},
                                     {"Headers5", {3, 2, 1, 0}, {7, 6, 5, 4}}};
    ForEveryBody([&](int id) {
        for (const auto& [model, right, left] : IsOpen(id) ? open : closed) {
            // Headers3 of body 69 is the one model here that is built unturned. The name is made a
            // std::string because comparing two char pointers would compare addresses.
            Object& headers = Make(id, model, !(id == 69 && model == std::string("Headers3")));
            float ahead = 1e9f;
            for (size_t tip = 0; tip < right.size(); ++tip) {
                const Vec3 place = headers.Child(right[tip])->Position();
                EXPECT_GT(place.x, 0.3f) << model;
                // Each tip must lie behind the one before it. The exchange stores this z for the
                // next pass and returns the previous one; 1e9 lets the first tip through.
                EXPECT_LT(place.z, std::exchange(ahead, place.z)) << model;
                // The left tip mirrors the right one across the middle of the car.
                EXPECT_NEAR(headers.Child(left[tip])->Position().x, -place.x, 1e-4) << model;
            }
        }
    });
}

TEST_F(CarModels, EveryModelThatTheGameAsksForExists) {
    const Names closed = {"Hood0",
                          "Hood5",
                          "Hood8",
                          "Hood0Open",
                          "Hood1Open",
                          "Hood2Open",
                          "Engine02Garage",
                          "Engine04Garage",
                          "Engine05Garage",
                          "Engine06Garage",
                          "Engine08Garage",
                          "Engine07RootsGarage",
                          "Engine07ScrewCowlGarage",
                          "LexanFlat",
                          "LexanCowl",
                          "NoBoost",
                          "SmallBoost",
                          "BigBoost",
                          "Wing1",
                          "Wing2",
                          "Wing3",
                          "Dashboard",
                          "Driver",
                          "Cage"};
    const Names open = {"Engine01",      "Engine02",      "Engine03",     "Engine04",    "Engine05",   "Engine06",
                        "Engine07Roots", "Engine07Screw", "EngineSingle", "EngineTwins", "EngineCent", "Wing1",
                        "Wing2",         "Wing3",         "Dashboard",    "Driver",      "Cage"};
    const Names wholeBay = {"HeadersFull2",    "HeadersFull4", "Engine01GarageFull", "Engine07ScrewGarageFull",
                            "EngineFullTwins", "LexanFlatFull"};
    // Can't be const, because own[id] adds an empty list for a body that has no entry.
    std::map<int, Names> own = {{65, {"BaseLowReal", "PlateRacer", "WingReal", "Hood2OpenReal", "Hood10OpenFlatReal"}},
                                {69, {"Hood7", "Headers0", "Headers3Nitrous", "Wheelie1", "Wheelie2"}},
                                {77, wholeBay},
                                {80, {"NoBoost_2", "BigBoost_2"}},
                                {82, {"Doors_OG", "Doors_Standard", "StripesWhiteYellowGreen"}},
                                {84, {"ChuteDual"}},
                                {85, wholeBay},
                                {87, {"RearBumper"}},
                                {90, {"Cage3Alt", "BaseLowReal"}},
                                {93, {"racer_noBars", "deluxe_bars", "standard_noBars"}},
                                {96, {"Hood10", "Accessory_2_5"}}};
    ForEveryBody([&](int id) {
        for (const Names& names : {IsOpen(id) ? open : closed, own[id]}) {
            for (const std::string& name : names) EXPECT_TRUE(HasModel(CarFolder(id) + name)) << name;
        }
        // The open bodies and body 52 are not asked for a plate.
        if (!IsOpen(id) && id != 52) {
            EXPECT_TRUE(Make(id, "Plate", true).GetBelow<Text3D>()) << "the plate's number";
        }
    });
    // Paths that must not resolve: a folder number without its leading zero, an id with no body, a
    // hood that body 05 lacks, a closed body's hood on an open one, and a bare prefix.
    for (const char* path :
         {"Vehicles/5/BaseLow", "Vehicles/101/BaseLow", "Vehicles/05/Hood99", "Vehicles/53/Hood0", "Vehicles/"}) {
        EXPECT_FALSE(HasModel(path)) << path;
    }
    EXPECT_TRUE(Make(94, "Wing3").FindBelow("LightBar")->Find("RightOffGO"));
    // The open hood has to bring its own mesh and not fall back to the closed one.
    EXPECT_NE(Make(2, "Hood1Open").GetBelow<Renderer>()->mesh->Name().find("Open"), std::string::npos);
}

TEST_F(CarModels, EveryPathInFileNamesLoads) {
    const Json names = ParseJson(*Resources::Load<std::string>("FileNames"))->at("fileNames");
    // With an empty list the loop below would pass without checking anything.
    EXPECT_GT(names.size(), 1000u);
    for (const std::string path : names) {
        // Vehicle paths are looked up as models, everything else as textures.
        EXPECT_TRUE(path.starts_with("Vehicles/") ? HasModel(path) : bool(Resources::TryLoad<Texture>(path))) << path;
    }
}

TEST_F(CarModels, TheSharedModelsCarryWhatTheGameLooksFor) {
    // The form is a suffix, so the four chutes run from Vehicles/ChuteSingle to
    // Vehicles/ChuteDualFED, and all of them need the same points and clips.
    for (const char* form : {"", "FED"}) {
        for (const char* chute : {"Vehicles/ChuteSingle", "Vehicles/ChuteDual"}) {
            SCOPED_TRACE(std::string(chute) + form);
            Object& model = *Instantiate(std::string(chute) + form);
            for (const char* point : {"CordAnchor", "Cord0", "Cord1", "Cord2", "Cord3"})
                EXPECT_TRUE(model.FindBelow(point)) << point;
            EXPECT_TRUE(model.FindBelow("HideFlag")->Get<Renderer>());
            Animator& animator = *model.Get<Animator>();
            for (const char* clip : {"Garage", "Track", "Deploy", "Out", "Drop"}) {
                // Play reports nothing here, so IsPlaying is what shows that the clip exists under
                // this name.
                animator.Play(clip);
                EXPECT_TRUE(animator.IsPlaying(clip)) << clip;
            }
        }
        for (const char* bars : {"Vehicles/Wheelie1", "Vehicles/Wheelie2"})
            EXPECT_TRUE(HasModel(std::string(bars) + form)) << bars << form;
    }
    for (const char* effect : {"Spark", "FireBall", "NitrousPurge", "ExhaustFlameOn", "ExhaustFlameOff",
                               "ExhaustFlameBlueOn", "ExhaustFlameBlueOff"}) {
        EXPECT_TRUE(Instantiate(effect)->Get<Particles>()) << effect;
    }
    // Without this flag each spark would leave its object behind in the World.
    EXPECT_TRUE(Instantiate("Spark")->Get<Particles>()->style.destroyWhenDone);
    EXPECT_EQ(Instantiate("CoG")->Get<Renderer>()->material.shading, Shading::Overlay) << "seen through the body";
}

/// One body of each build: fendered, bus, roadster, dragster and pickup.
TEST_F(CarModels, MeshesAreSoundAndLieOnTheCar) {
    for (const int id : {1, 34, 52, 59, 66}) {
        for (const std::string& path : CarModelPaths(id)) {
            for (const auto& renderer : Instantiate(path)->GetAllBelow<Renderer>()) {
                // Positions are in the mesh's own space. A NaN in a position, normal or occlusion
                // fails as well, since every comparison with it is false.
                const auto isSound = [](const Vertex& vertex) {
                    return glm::length(vertex.position) < 5.5f && std::abs(glm::length(vertex.normal) - 1) < 0.01f &&
                           vertex.occlusion >= 0 && vertex.occlusion <= 1;
                };
                EXPECT_TRUE(std::ranges::all_of(renderer->mesh->Data(0).vertices, isSound)) << path;
            }
        }
    }
}

/// Paging through the bodies keeps the meshes of the cars still shown and of the last two bodies, and no more.
TEST_F(CarModels, TheMeshesKeptAreBounded) {
    // Returns a weak pointer so that the test itself doesn't keep the mesh alive.
    const auto bodyMesh = [](Object& body) {
        return std::weak_ptr<const Mesh>(body.Find("Body")->Get<Renderer>()->mesh);
    };
    Object& shown = MakeBody(1);
    const std::weak_ptr<const Mesh> shownMesh = bodyMesh(shown);
    std::vector<std::weak_ptr<const Mesh>> paged;
    for (const int id : {2, 3, 4, 5}) {
        Object& body = MakeBody(id);
        paged.push_back(bodyMesh(body));
        body.Destroy();
        // Destroy alone leaves the object until this call, and with it a hold on the mesh.
        World::FinishDestruction();
    }
    // After paging 2, 3, 4 and 5 the last two bodies are 4 and 5, so the meshes of 2 and 3 must be
    // gone while body 1 is still shown.
    EXPECT_TRUE(paged[0].expired());
    EXPECT_TRUE(paged[1].expired());
    EXPECT_FALSE(paged[3].expired());
    EXPECT_EQ(bodyMesh(MakeBody(1)).lock(), shownMesh.lock()) << "a second car of a shown body shares its meshes";
    shown.Destroy();
    World::Clear();
    // Two other bodies push body 1 out of the last two. With no car left that shows it, its mesh
    // must now expire.
    for (const int id : {2, 3}) MakeBody(id);
    World::Clear();
    EXPECT_TRUE(shownMesh.expired());
}

TEST(BodyFile, AFaultIsReportedWithTheFileAndTheKey) {
    // Each change is a JSON merge patch: null removes a key, a nested object changes just the
    // fields it names, and an array replaces the old one whole.
    const std::vector<std::pair<const char*, const char*>> faults = {
        {R"({"belt": [0.7, 0.8]})", "\"belt\""},
        {R"({"spans": null})", "\"spans\""},
        {R"({"width": [[1, 0.8], [0, 0.9]]})", "\"width\""},
        {R"({"cabin": {"height": "tall"}})", "\"cabin.height\""},
        {R"({"nose": "trunk"})", "\"nose\""},
        {R"({"dressing": ["faces/none"]})", "\"dressing[0]\""},
        {R"({"premiumWings": 9})", "\"premiumWings\""},
        {R"({"accessories": [{"menu": 1, "design": "sail"}]})", "\"accessories[0].design\""}};
    for (const auto& [change, key] : faults) {
        // Starting from a real body leaves the patched key as the only thing wrong with it.
        Json body = *ParseJson(ReadAsset("cars/bodies/02.json"));
        body.merge_patch(*ParseJson(change));
        try {
            Cars::ParseBody(body, "broken.json");
            // Reached only when the parser accepted the damaged body.
            ADD_FAILURE() << change;
        } catch (const std::runtime_error& error) {
            // The message must begin with the file and the key, as in broken.json: "belt".
            EXPECT_TRUE(std::string(error.what()).starts_with(std::string("broken.json: ") + key)) << error.what();
        }
    }
}

}  // namespace
}  // namespace kestrune
