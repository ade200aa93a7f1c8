#pragma once

namespace kestrune {

/// Registers the models "Places/" + scene name and "TrackExtras/WaterBarrels". A place is plain objects: its "Main
/// Camera", lighting, scenery and colliders, and the objects below, which a scene finds by name (`FindBelow`) and puts
/// the game's components on. docs/places.md describes them.
///
/// "_Garage": Spawn, OrbitTarget, GraphicsTarget, ChassisSetupShow, ChassisSetupHide, GarageLight (with its lights as
///     children), WeldingLights, Sirens{Red1, Red2, Blue1..Blue4}, FlashingLights, SpinnigLightControler.
///
/// "_Track_v2", "_Track_2" and "_City", whose root is "Track"; * is Left or Right, and ? is L or R:
///     Spawn*
///     triggers: "Tree Control"{TreeOn*, PreStage*, Stage*, BackUp*}, LockTrack*{WaterBoxCollider}, ResetTiming
///     flares: Yellow?1..Yellow?3, Green?, Red?, *Flare1..*Flare12, Marquee{flare1..flare9}
///     texts: Score*ET, Score*MPH, Score*Win, TimeTicket*{Left,Center,Right}Text
///     Flashlight, which marks the finish
///     on the strips: PreStage?, Stage? and their twins ending in Off; DialInDisplay*; several CameraFlash;
///         TimingSystemLights{RedLight1A..D, YellowLight1A..B, GreenLight1A..B}, each with a light and a flare
///     on "_Track_v2": AutoStartBulbOn, AutoStartBulbOff
///     in "_City": RedLight1{RedLightA, YellowLightA, GreenLightA}, each with a light and a flare
///
/// "_CityFreeRoam": SpawnLeft, SpawnRight, SpawnPoint.
///
/// "TrackExtras/WaterBarrels": each child has a collider and the inactive effects particleEffect and easterEggParticle.
void RegisterPlaces();

/// The orbit that suits the garage. Its camera starts on it.
namespace GarageOrbit {
inline constexpr float Distance = 10, LeastDistance = 4.5f, GreatestDistance = 14;  ///< metres
inline constexpr float LeastPitch = 0, GreatestPitch = 80;                          ///< degrees
}  // namespace GarageOrbit

}  // namespace kestrune
