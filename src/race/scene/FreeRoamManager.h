#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

/// Runs the free-roam city: holding the flip button takes the car back to the spawn point.
class FreeRoamManager : public Component {
public:
    static inline Handle<FreeRoamManager> instance;

    /// Switches the lane-keeping aids off.
    static void Init();
    /// Marks the flip button as held in this frame, and returns how far the hold has got, 0 to 1.
    static float ResetSpawnButtonPressed();

    Handle<Object> SpawnPoint;

private:
    void OnWake() override;
    void OnFrame() override;

    static inline float spawnTimer_ = 0;
    static inline bool isFlipButtonHeld_ = false;
};

}  // namespace kestrune
