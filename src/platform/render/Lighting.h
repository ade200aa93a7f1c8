#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// The light, sky and air of a place. Colours are linear light. The defaults are a photographer's studio.
struct Lighting {
    enum class Setting {
        Studio,   ///< no sky; paint reflects overhead softboxes
        OpenAir,  ///< paint reflects the sky and floodlights
        Street,   ///< stars; paint reflects street lamps
    };

    Setting setting = Setting::Studio;
    Vec3 keyDirection{0.55f, 0.7f, -0.45f};  ///< towards the main light
    Vec3 keyColor{0.8f, 0.76f, 0.7f};
    Vec3 skyAmbient{0.5f, 0.52f, 0.57f};
    Vec3 groundAmbient{0.07f};

    Vec3 zenith, midSky, horizon;
    Vec3 sunGlow;  ///< the horizon's colour towards the sun
    Vec3 sunDirection{0, 0, 1};
    Vec3 cloudLit, cloudShade;
    float cloudCover = 0.5f;  ///< 0..1

    Vec3 haze;                  ///< in a studio, the colour of the void around it
    float hazeDistance = 1500;  ///< metres at which the haze hides half of a thing

    float groundHeight = 0;  ///< where shadows and skid marks lie
};

/// Gives a scene its lighting. With none, a scene is a studio.
class Atmosphere : public Component {
public:
    explicit Atmosphere(const Lighting& lighting = {}) : lighting(lighting) {}

    static const Lighting& Current();

    Lighting lighting;

private:
    void OnWake() override;
};

}  // namespace kestrune
