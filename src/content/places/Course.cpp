/*
 * Lays out the parts of a race course that work without being seen: camera, spawns, colliders and
 * trigger zones. Everything is measured from the start line at z = 0, and the two lanes come from
 * one loop that multiplies x by the side's sign. `AddZone` turns a stretch of z into a trigger
 * box, and the zones of the start are gathered below one "Tree Control" object.
 */
#include "content/places/Course.h"

#include "content/places/Scenery.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace kestrune {
namespace {

/// A stretch of one lane, in z.
struct Zone {
    const char* name;
    float from, to;
};

// The cars start as near the beams as the tyre pressure can still be set from, so that a burnout's heat lasts to the
// launch.
constexpr float SpawnZ = -21, SpawnHeight = 0.2f;
constexpr Zone BurnoutBox{"LockTrack", -30, -15};
// `PreStage` and `Stage` are slices 2 cm deep, around -0.22 and around the line itself, and both
// lie inside `TreeOn`. The cars spawn at -21, inside `BurnoutBox` and short of `TreeOn`.
constexpr Zone TreeZones[] = {
    {"TreeOn", -12, 6},
    {"PreStage", -0.23f, -0.21f},
    {"Stage", -0.01f, 0.01f},
    {"BackUp", 1, 25},
};
constexpr Zone Reset{"ResetTiming", 1120, 1130};

constexpr float ZoneHeight = 4;
constexpr float CenterGap = 0.5f;                   // |x| at which a lane's zones begin
constexpr float WallHeight = 6, WallThickness = 4;  // ample, so that no crash gets over or through
constexpr int EffectLayer = 18;

Object& AddZone(Object& parent, std::string name, const Zone& zone, float fromX, float toX) {
    Object& object =
        parent.AddChild(std::move(name), {(fromX + toX) / 2, ZoneHeight / 2 - 0.5f, (zone.from + zone.to) / 2});
    // For the left lane `toX` is the lesser, say -8.4 against -0.5, hence the absolute value. z
    // gets none, so a zone needs its `from` below its `to`.
    object.Add<Trigger>(Vec3(std::abs(toX - fromX), ZoneHeight, zone.to - zone.from));
    return object;
}

}  // namespace

void AddCameraAndSpawns(Object& root, float laneCenter) {
    Camera::CreateMain({{0, 3.2f, -37}, FromEuler(6, 0, 0)}, {.fieldOfView = 55});
    for (const Side& side : Sides)
        root.AddChild(std::string("Spawn") + side.name, {side.sign * laneCenter, SpawnHeight, SpawnZ});
}

void LayOutCourse(Object& root, const Course& course) {
    root.name = "Track";
    AddCameraAndSpawns(root, course.laneCenter);
    const float outer = course.wall + WallThickness;
    AddGround(root, {-60, Course::Begin - 30, 120, Course::End - Course::Begin + 60});
    AddWall(root, {-outer, 0, Course::Begin - WallThickness}, {outer, WallHeight, Course::Begin});
    AddWall(root, {-outer, 0, Course::End}, {outer, WallHeight, Course::End + WallThickness});
    AddZone(root, Reset.name, Reset, -course.wall, course.wall);

    Object& treeControl = root.AddChild("Tree Control");
    for (const Side& side : Sides) {
        AddWall(root, {side.sign * course.wall, 0, Course::Begin}, {side.sign * outer, WallHeight, Course::End});
        const auto addToLane = [&](Object& parent, const Zone& zone) -> Object& {
            return AddZone(parent, std::string(zone.name) + side.name, zone, side.sign * CenterGap,
                           side.sign * course.wall);
        };
        for (const Zone& zone : TreeZones) addToLane(treeControl, zone);

        Object& water = addToLane(root, BurnoutBox).AddChild("WaterBoxCollider");
        // Given in course coordinates, although the parent is the lane's zone, whose middle lies
        // elsewhere.
        water.SetPosition({side.sign * course.laneCenter, 0, (BurnoutBox.from + BurnoutBox.to) / 2});
        water.layer = EffectLayer;
        water.Add<Trigger>(Vec3(4, 0.1f, BurnoutBox.to - BurnoutBox.from));
        water.SetActive(false);
    }
}

}  // namespace kestrune
