#pragma once

#include <array>
#include <vector>

#include "core/Lane.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace kestrune {

class AudioSource;
class LightBarController;
class Object;
class Particles;
class RaycastWheel;
class Renderer;
class SkidMarker;

/// One of the four road wheels.
struct Corner {
    bool front = false;
    bool left = false;
    Handle<RaycastWheel> wheel;
    Handle<Object> anchor;  ///< spins and steers; the rim and the tyre hang below it
    Handle<Object> rim, tire;
    Vec3 stockPosition;  ///< of the wheel, as the body model places it
};

/// What the body model brings. Anything but the wheels may be missing.
struct CarFittings {
    std::array<Corner, 4> corners;          ///< front left, front right, rear left, rear right
    std::vector<Handle<RaycastWheel>> wcs;  ///< the wheelie bars' contact, then those four
    Handle<Object> WheelieBar;              ///< that contact
    Vec3 wheelieBarStock;
    Handle<Object> Stage;  ///< the probe that breaks the beams

    Handle<Object> ChuteLocation, WheelieLocation, NitrousLeftLocation, NitrousRightLocation, AccessoryParent;
    PerLane<std::array<Handle<Object>, 4>> FireLocations;  ///< the exhaust tips of each side
    Handle<Object> WindowStickers, WindowStickersPro, go_vinyltop, BrakeLights;
    Handle<Renderer> hLights, brakeLamps, reverseLamps;
    Handle<Particles> TireSmoke;
    std::vector<Handle<SkidMarker>> m_WheelEffects;
    std::vector<Handle<LightBarController>> lightBars;
    bool areLightBarsOn = false;
};

/// The models that the build and the driving have put on the body.
struct CarParts {
    enum class Flames { None, Throttle, LiftOff };

    Handle<Object> Hood, Engine, BoostMesh, Doors, BodyStripes, Wing, LicensePlate;
    Handle<Object> Dashboard, Driver, Cage, Headers, Headers2, Chute, Wheelie;
    std::vector<Handle<Object>> Accessories;
    int FrontTireID = 0, RearTireID = 0;

    Handle<Object> FireBall, NitrousPurgeL, NitrousPurgeR, Sparks;
    std::vector<Handle<Object>> flames;
    Flames ExhaustFlameState = Flames::None;
};

struct CarSounds {
    Handle<AudioSource> Idle_Sound, Engine_Sound, EngineBoost_Sound, Decelerate_Sound, Burnout_Sound;
    Handle<AudioSource> TwoStep_Sound, NitrousPurge_Sound, Backfire_Sound, Explode_Sound;
    float AudioFade = 1;  ///< the idle's level while the throttle is held
    float BoostVolume = 0;
};

}  // namespace kestrune
