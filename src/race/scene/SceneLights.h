#pragma once

#include <array>
#include <vector>

#include "platform/render/Light.h"
#include "platform/scene/Component.h"

// The lamps that decorate the race scenes.
namespace kestrune {

/// A spare set of tree lamps, which stays dark: every light and flare below its object is switched off at the start,
/// and its ambers and lowest reds again on every frame.
class TimingSystemLights : public Component {
    void OnStart() override;
    void OnFrame() override;

    std::vector<Handle<Flare>> keptDark_;
};

/// A traffic light in the street, on a cycle of twenty seconds.
class RedLight1 : public Component {
public:
    RedLight1(Handle<Flare> red, Handle<Flare> yellow, Handle<Flare> green)
        : red_(red), yellow_(yellow), green_(green) {}

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<Flare> red_, yellow_, green_;
    float flashTimer_ = 0;
};

/// Blinks the street's start lights until the cars come up to them.
class CityTimer : public Component {
    void OnFrame() override;

    float timer_ = 0;
    bool isFlashOn_ = false;
};

/// Chases along the first five of its nine flares, then flashes them all four times.
class Marquee : public Component {
public:
    explicit Marquee(std::vector<Handle<Flare>> flares) : flares_(std::move(flares)) {}

private:
    void OnFrame() override;

    std::vector<Handle<Flare>> flares_;
    float flashTimer_ = 0;
};

/// A photographer's flash that fires from ever new places in the stands. Nobody comes to watch a test pass.
class CameraFlash : public Component {
    void OnStart() override;
    void OnFrame() override;

    Vec3 originalPosition_;
    int counter_ = 0;  ///< frames
    int counterMax_ = 50;
};

}  // namespace kestrune
