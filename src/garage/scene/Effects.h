#pragma once

#include <random>

#include "platform/scene/Component.h"

// What keeps the workshop alive. Each finds its lamps on or below its own object.
namespace kestrune {

class AudioSource;

/// Flashes its children "Red1" and "Red2", then the outer blue pair, then the inner one, and pauses.
class Sirens : public Component {
    void OnFrame() override;

    float flashTimer_ = 0;
};

/// A flare that is dark for a second and lit for a second.
class FlashingLights : public Component {
    void OnFrame() override;

    float flashTimer_ = 0;
};

class SpinnigLightControler : public Component {
    void OnFrame() override;
};

/// A light that flickers in bursts.
class WeldingLights : public Component {
    void OnFrame() override;

    float flashOff_ = 0, flashOn_ = 0;  ///< countdowns in seconds
    std::minstd_rand chance_;           ///< its own, so that a seeded run does not depend on the frames spent here
};

/// Dims the lights for a bright paint, which would otherwise burn out.
class GarageLight : public Component {
    void OnFrame() override;
};

/// The dealership's ambience: one clip for a restored car and one for a race-ready one.
class GarageSounds : public Component {
    void OnWake() override;
    void OnFrame() override;

    Handle<AudioSource> GarageRestored, GarageTurnKey;
};

}  // namespace kestrune
