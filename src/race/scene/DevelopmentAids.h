#pragma once

#include <memory>

#include "core/Lane.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

// Probes for working on the timing. No scene carries one: add it to an object while you need it.
namespace kestrune {

class Texture;

/// On a car: eases it to the middle of its lane while Q is held, and prints its pose.
class SteerAssist : public Component {
public:
    float speed = 1;

private:
    void OnFrame() override;
    void OnGui(Gui& gui) override;
};

/// On a trigger: logs the room's clock when a staging probe first enters it.
class testcollide : public Component, public TriggerListener {
public:
    void OnTriggerBegin(Object& other) override;

private:
    PerLane<bool> logged_;
};

/// Measures the tester's own reaction with the space key, and logs how evenly frames, steps and timers (return key)
/// are spaced.
class RT_Handler : public Component {
public:
    std::shared_ptr<Texture> sBlack, sRed;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnGui(Gui& gui) override;
    void Stop();

    bool running_ = false;
    double startTime_ = 0;
    double lastResult_ = 0;
    double lastFrameLog_ = 0;
    double lastStepLog_ = 0;
};

}  // namespace kestrune
