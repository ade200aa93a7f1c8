#pragma once

#include <string>
#include <string_view>

#include "vehicle/Vehicle.h"

namespace kestrune {

inline constexpr int CarLayer = 10;

/// Many part models are made facing backwards, and are turned about the vertical as they are fitted.
enum class Facing { Straight, Turned };

/// A model of the car's body folder. An empty name is no model.
struct PartModel {
    std::string name;
    Facing facing = Facing::Turned;

    bool operator==(const PartModel&) const = default;
};

/// Makes the model at `path` at a world pose, names it and hangs it below `parent`. Empty if there is no such model.
Handle<Object> Attach(Object& parent, std::string_view path, std::string name, const Pose& pose, Facing facing);

/// Fits a model at one of the car's anchors, if the car has that.
Handle<Object> FitAt(Vehicle& car, const Handle<Object>& anchor, std::string_view path, std::string name,
                     Facing facing = Facing::Straight);

/// Fits a model of the body's own folder at the car's origin.
Handle<Object> Fit(Vehicle& car, const PartModel& model, std::string name);

/// Takes a part off at once, if it is there.
void Remove(Handle<Object>& part);
void RemoveTagged(Vehicle& car, std::string_view tag);
std::vector<Handle<Object>> FindTagged(Vehicle& car, std::string_view tag);

/// A steel body or a pro mod.
bool HasDoors(const Vehicle& car);
/// One of those or the roadster: any body whose engine lies under a hood.
bool HasEngineBay(const Vehicle& car);
/// The texture of one of the car's paint layers.
int TextureOf(const Paint::Layer& layer, const Vehicle& car);
/// Whether the paint gives this racer its stripes.
bool WearsStripes(const Vehicle& car);

/// Paints everything that is fitted now.
void Repaint(Vehicle& car);

// The stages of `Vehicle::BuildCar` that nothing else asks for.

/// Looks up what the body model brings.
void FindFittings(Vehicle& car);
/// Cockpit, parachutes, headers, wheelie bars and cage.
void InstallEquipment(Vehicle& car);
void ProcessRealRacerStickers(Vehicle& car);
/// Inspects the car for its class and letters its windows.
void InspectAndLetter(Vehicle& car);

}  // namespace kestrune
