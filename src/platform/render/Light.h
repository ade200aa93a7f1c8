#pragma once

#include "platform/render/Drawable.h"

namespace kestrune {

/// A lamp that shines on cars and other glossy things. Scenery has its light baked in.
class Light : public Drawable {
public:
    enum class Kind {
        Point,  ///< of these, the four nearest to the camera count
        Key,    ///< the mean intensity of these scales the place's main light
    };

    explicit Light(Color color = Colors::White, float intensity = 1, float range = 10, Kind kind = Kind::Point)
        : color(color), intensity(intensity), range(range), kind(kind) {}

    Color color;
    float intensity;  ///< negative counts as 0
    float range;      ///< metres
    Kind kind;
    float glow = 0;  ///< radius in metres of a halo around it at intensity 1

    void Submit(DrawList& list) const override;
};

/// The glow of a lit lamp.
class Flare : public Drawable {
public:
    explicit Flare(Color color = Colors::White, float radius = 0.5f, float brightness = 1)
        : color(color), radius(radius), brightness(brightness) {}

    Color color;
    float radius;       ///< of the glow, in metres; from afar it keeps a few pixels
    float brightness;   ///< 0 is dark
    float core = 0;     ///< radius of the lamp's own bright disc, as a share of the glow's
    float stretch = 1;  ///< width over height

    void Submit(DrawList& list) const override;
};

}  // namespace kestrune
