/*
 * Builds the race scenes by attaching game components to objects that are found by name in a place
 * model. `AddPlace` instantiates the place, decorates its scenery and notes the spawn points.
 * `BuildTimedScene` then gathers the lights and signs for the timing system and puts triggers on
 * the track's zones, while `BuildFreeRoam` adds only its own manager. The object names in the
 * models are thus a contract with the strings here.
 */
#include <fmt/format.h>

#include "app/scenes/GameScenes.h"
#include "core/SceneNames.h"
#include "online/rooms/Spectating.h"
#include "platform/scene/Model.h"
#include "platform/scene/Scenes.h"
#include "race/scene/CompBio.h"
#include "race/scene/FreeRoamManager.h"
#include "race/scene/RacingInGame.h"
#include "race/scene/ReplayControl.h"
#include "race/scene/SceneEffects.h"
#include "race/scene/SceneLights.h"
#include "race/timing/LaneTriggers.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"
#include "race/timing/VirtualTree.h"

namespace kestrune {
namespace {

/// Empty when the place has no such thing.
template <class T>
Handle<T> Named(const Object& place, std::string_view name) {
    // Looks for the component on the named object or further down, so a model may nest it. An
    // absent object gives an empty handle instead of an error.
    const Handle<Object> object = place.FindBelow(name);
    return object ? object->GetBelow<T>() : nullptr;
}

// Names follow two schemes, one with the lane's initial and one with its full name. For a lane
// named Left they give GreenL, YellowL1 and StageL, but ScoreLeftET, LeftFlare1 and
// TimeTicketLeftLeftText.
LaneFixtures FixturesOf(const Object& place, Lane lane) {
    const std::string side(NameOf(lane));
    const std::string initial = side.substr(0, 1);
    const auto flare = [&](const std::string& name) { return Named<Flare>(place, name); };
    const auto text = [&](const std::string& name) { return Named<Text3D>(place, name); };
    const auto bulb = [&](const std::string& name) {
        // A bulb is a pair of objects, one for each state, and the dark one has the suffix Off.
        return Bulb{place.FindBelow(name), place.FindBelow(name + "Off")};
    };

    LaneFixtures fixtures{
        .green = flare("Green" + initial),
        .red = flare("Red" + initial),
        .preStage = bulb("PreStage" + initial),
        .stage = bulb("Stage" + initial),
        .sign = {text("Score" + side + "ET"), text("Score" + side + "MPH"), text("Score" + side + "Win")},
        .dialIn = text("DialInDisplay" + side),
        .slipLeft = text("TimeTicket" + side + "LeftText"),
        .slipCenter = text("TimeTicket" + side + "CenterText"),
        .slipRight = text("TimeTicket" + side + "RightText"),
    };
    // The array's size sets how many are looked up, and the names count from 1 where the index
    // counts from 0.
    for (size_t i = 0; i < fixtures.ambers.size(); ++i)
        fixtures.ambers[i] = flare(fmt::format("Yellow{}{}", initial, i + 1));
    for (size_t i = 0; i < fixtures.winFlares.size(); ++i)
        fixtures.winFlares[i] = flare(fmt::format("{}Flare{}", side, i + 1));
    return fixtures;
}

std::shared_ptr<TrackFixtures> FixturesOf(const Object& place) {
    return std::make_shared<TrackFixtures>(TrackFixtures{
        .lanes = {FixturesOf(place, Lane::Left), FixturesOf(place, Lane::Right)},
        .autoStart = {place.FindBelow("AutoStartBulbOn"), place.FindBelow("AutoStartBulbOff")},
        .flashlight = place.FindBelow("Flashlight"),
    });
}

void AddTriggers(const Object& place) {
    for (Lane lane : BothLanes) {
        // Zones are required, unlike the fixtures: the result is dereferenced at once, so a timed
        // place must have each of them for both lanes. They use the full lane name, so the zone
        // PreStageLeft is distinct from the bulb PreStageL.
        const auto zone = [&](std::string name) -> Object& { return *place.FindBelow(name.append(NameOf(lane))); };
        zone("TreeOn").Add<TreeOn>(lane);
        zone("PreStage").Add<StagingBeam>(lane, StagingBeam::Kind::PreStage);
        zone("Stage").Add<StagingBeam>(lane, StagingBeam::Kind::Stage);
        zone("BackUp").Add<BackUp>(lane);
        // The collider is looked up inside the lane's own zone, so each lane locks its own water
        // box.
        zone("LockTrack").Add<LockTrack>(zone("LockTrack").Find("WaterBoxCollider"));
    }
    place.FindBelow("ResetTiming")->Add<ResetTiming>();
}

// Called for every object of the place as `Walk` visits it. Names must match exactly, and an
// object with another name is left as it is.
void Decorate(Object& object) {
    if (object.name == "CameraFlash") object.Add<CameraFlash>();
    if (object.name == "TimingSystemLights") object.Add<TimingSystemLights>();
    if (object.name == "Marquee") object.Add<Marquee>(object.GetAllBelow<Flare>());
    if (object.name == "RedLight1") {
        object.Add<RedLight1>(Named<Flare>(object, "RedLightA"), Named<Flare>(object, "YellowLightA"),
                              Named<Flare>(object, "GreenLightA"));
    }
}

/// Returns the place, after putting the race's set-up on `race`.
Object& AddPlace(const std::string& scene, Object& race) {
    // The scene's name doubles as the name of its place model, so the two have to be kept the
    // same.
    Object& place = *Instantiate("Places/" + scene);
    place.Walk(Decorate);
    RacingInGame& setUp = race.Add<RacingInGame>();
    setUp.SpawnLeft = place.FindBelow("SpawnLeft");
    setUp.SpawnRight = place.FindBelow("SpawnRight");
    return place;
}

void BuildTimedScene(const std::string& scene) {
    Object& race = Object::Create("Race");
    // The set-up starts first: it reads the last race's figures and the opponent's name, which the timing resets.
    const Object& place = AddPlace(scene, race);
    // The fixtures are looked up once, here, so the place has to be instantiated already.
    race.Add<TimingSystem>(FixturesOf(place));
    race.Add<VirtualTree>();
    race.Add<ReplayControl>();
    race.Add<CompBio>();
    if (scene == SceneName::City) race.Add<CityTimer>();
    AddTriggers(place);

    Object& spectator = Object::Create("Spectator");
    // Both start disabled; only `IsSpectator` is active from the start.
    spectator.AddDisabled<SpectatorDisplays>();
    spectator.AddDisabled<SpectatorCameras>();
    spectator.Add<IsSpectator>();
}

// Free roam has no timing, tree, replay or triggers, so its place needs none of the fixtures and
// zones. It has a single spawn point of its own besides the lane ones that `AddPlace` looks up.
void BuildFreeRoam() {
    Object& race = Object::Create("Race");
    const Object& place = AddPlace(SceneName::FreeRoam, race);
    race.Add<FreeRoamManager>().SpawnPoint = place.FindBelow("SpawnPoint");
}

void EquipBarrels(Object& barrels, std::string_view) {
    // Each direct child counts as a barrel and gets its own component with its own two effects.
    for (Object* barrel : barrels.Children()) {
        CollisionParticle& splash = barrel->Add<CollisionParticle>();
        splash.particleEffect = barrel->Find("particleEffect");
        splash.easterEggParticle = barrel->Find("easterEggParticle");
    }
}

}  // namespace

void RegisterRaceScenes() {
    for (const char* scene : {SceneName::FirstStrip, SceneName::SecondStrip, SceneName::City}) {
        // The name is captured by value, because the loop variable is gone by the time the scene
        // is built.
        Scenes::Register(scene, [scene] { BuildTimedScene(scene); });
    }
    Scenes::Register(SceneName::FreeRoam, BuildFreeRoam);
    EquipModels("TrackExtras/WaterBarrels", EquipBarrels);
}

}  // namespace kestrune
