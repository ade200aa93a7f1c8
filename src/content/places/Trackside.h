#pragma once

#include "content/places/Artwork.h"
#include "content/places/Course.h"
#include "content/places/Scenery.h"

// What stands beside a course. Each prop is modelled for the right side, with the track towards -x, and is centred on
// z = 0, so that a half turn puts it on the left.
namespace kestrune::Trackside {

/// The length in metres of one piece of barrier or fence.
inline constexpr float Run = 80;

/// Calls `place(side, z)` on both sides, every `step` metres.
void Along(float from, float to, float step, const std::function<void(const Side&, float z)>& place);

/// Lines both edges of the course with a barrier and closes its ends.
void AddBarriers(Object& root, const Course& course, const Prop& barrier);

Prop ConcreteWall();
Prop GuardRail();
Prop WallBanners(int first);
Prop CatchFence();

inline constexpr float StandLength = 24;
/// A grandstand with its crowd. `turnout` is the share of the seats that are taken.
void AddStand(Object& root, const Side& side, Vec3 front, int rows, float turnout);

void AddFloodlight(Object& root, Vec3 foot);
/// A hoarding that faces the start.
void AddHoarding(Object& root, Vec3 foot, int banner);
/// The timing tower, which faces +z.
void AddTower(Object& root, Vec3 foot, const char* title);
/// A team's trailer and awning.
Prop Trailer(int livery);

/// People standing about in `area` (x and z).
Prop Bystanders(const std::string& name, Rect area, int count, float emission = 0.1f);
/// Plants of these kinds strewn over `area` (x and z), of about that height.
Prop Planting(const std::string& name, Rect area, int count, std::vector<Artwork::Plant> kinds, float height);

}  // namespace kestrune::Trackside
