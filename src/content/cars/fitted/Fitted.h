#pragma once

#include "content/cars/Fitter.h"

// The models that are made to a body's measure. Each function adds those of its family that the body has.
namespace kestrune::Cars {

using enum Fitter::Facing;

void ListBodyModels(const BodySpec& body, Recipes& recipes);
void ListCockpit(const BodySpec& body, Recipes& recipes);
void ListHoods(const BodySpec& body, Recipes& recipes);
void ListEngines(const BodySpec& body, Recipes& recipes);
void ListHeaders(const BodySpec& body, Recipes& recipes);
void ListWings(const BodySpec& body, Recipes& recipes);
void ListTailParts(const BodySpec& body, Recipes& recipes);
void ListAccessories(const BodySpec& body, Recipes& recipes);
void ListLiveryPanels(const BodySpec& body, Recipes& recipes);

/// Bodies whose models the game asks for by rules of their own.
namespace Special {
inline constexpr int FastProMod = 65, TwoEngines = 69, SplitScoops = 80, Patchwork = 82, TwinChutes = 84,
                     StepBumper = 87, VinylLivery = 88, ThreeCages = 90, Splitter = 92, BodyStyles = 93, Police = 94;
}

/// Hood 0 of these is no hood at all, and shows the whole engine.
inline bool ShowsWholeBay(const BodySpec& body) { return body.id == 77 || body.id == 85; }

/// Where the wheelie bars and the parachute hang.
Vec3 WheelieMount(const BodySpec& body);
Vec3 ChuteMount(const BodySpec& body);

/// The tips of an open car's pipes on the driver's side, front to back, each with the way that it points.
std::vector<SurfacePoint> ZoomieTips(const BodySpec& body);

/// The top of the engine block.
Vec3 EnginePlace(const BodySpec& body);

/// Two racing stripes, lying on what of `half` faces the sky.
Shape RacingStripes(const BodySpec& body, const Shape& half);

/// A cloth skin over the roof.
Shape VinylRoof(const Coachwork& car);

/// A cluster of sponsors' decals on the front fenders.
Assembly FenderDecals(const Coachwork& car, Finish finish);

/// The door panel on the driver's side.
Shape DoorSkin(const Coachwork& car);

/// The driver's half of a guard before the grille.
Assembly PushBar(const Coachwork& car);

/// Features from the library, put on without cutting the shell.
Assembly BoltOn(const Coachwork& car, const std::vector<Feature>& features);

}  // namespace kestrune::Cars
