#pragma once

#include "content/cars/body/BodySpec.h"

// Where things are on a body, in drawing space. None of this needs a mesh.
namespace kestrune::Cars {

/// The radii of the standard tyres, as drawn.
inline constexpr float FrontTyre = 0.37f / CarScale;
inline constexpr float RearTyre = 0.44f / CarScale;

/// From drawing space to the car's, whose origin lies on the ground midway between the axles.
Mat4 DrawingToCar(const BodySpec& body);

/// The top of the side, with the fenders' humps.
float ShoulderHeight(const BodySpec& body, float z);
/// The shell's upper skin.
float TopHeight(const BodySpec& body, float x, float z);
/// How far out the body reaches, pods included.
float OuterWidth(const BodySpec& body, float z);
/// How far a point of the nose or tail is pushed towards the cabin. `across` and `up` run from -1 to 1 over the face.
float Setback(const End& end, float across, float up);
/// The middle of the tail, at a fraction of its height.
Vec3 TailPoint(const BodySpec& body, float fraction);

/// The half width of the cabin where it meets the shell.
float CabinBaseWidth(const BodySpec& body, float z);
/// The top edge of the windows.
float WindowTop(const Cabin& cabin);
/// The z of the first door's front and rear edges.
Vec2 DoorSpan(const BodySpec& body);
/// The centre of the driver's helmet.
Vec3 DriverHead(const BodySpec& body);
/// The point of the hood over the engine.
Vec3 HoodCentre(const BodySpec& body);
/// The z of the hood's front edge.
float HoodStart(const BodySpec& body);

/// The body's place in the layer textures. U runs from nose to tail with the door's middle at 0.5. V runs up the side
/// from the rocker (0) to the belt (0.6), and on across the top to the centre line (1).
Sculpture::Projection PaintProjection(const BodySpec& body);

}  // namespace kestrune::Cars
