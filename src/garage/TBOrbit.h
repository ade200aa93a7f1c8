#pragma once

#include "platform/input/Gestures.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// How the orbit camera answers to the fingers. Rates are a second; sensitivities are a centimetre of finger travel.
struct OrbitSettings {
    float initialDistance = 10, minDistance = 1, maxDistance = 30;  ///< metres
    float yawSensitivity = 45, pitchSensitivity = 45;               ///< degrees
    bool clampYawAngle = false, clampPitchAngle = true;
    float minYaw = -75, maxYaw = 75, minPitch = -20, maxPitch = 80;
    bool allowPinchZoom = true;
    float pinchZoomSensitivity = 5;
    bool smoothMotion = true;
    float smoothZoomSpeed = 5, smoothOrbitSpeed = 10;
    bool allowPanning = false, invertPanningDirections = false;
    float panningSensitivity = 1;
    bool smoothPanning = true;
    float smoothPanningSpeed = 12;
    bool OnlyRotateWhenDragStartsOnObject = false;
    unsigned collisionLayerMask = 0;  ///< colliders on these layers push the camera towards the car
};

/// The camera that orbits the car in the garage. Gestures set ideal values, towards which it glides.
class TBOrbit : public Component, public GestureListener, public OrbitSettings {
public:
    static inline bool Skip = false;          ///< it stays still for this frame
    static inline bool FullScreen = false;    ///< a drag counts anywhere, whatever the next two say
    static inline bool GraphicsMenu = false;  ///< it looks at `target2`, and a drag counts only between the panels
    static inline bool MainMenu = true;       ///< a drag counts anywhere
    static inline bool SmoothTransitionBack = false;  ///< the camera glides onto the orbit

    Handle<Object> target, target2;

    static float ClampAngle(float angle, float min, float max);

    float Distance() const { return live_.distance; }
    float Yaw() const { return live_.yaw; }
    float Pitch() const { return live_.pitch; }
    Vec3 PanOffset() const { return live_.pan; }
    float IdealDistance() const { return ideal_.distance; }
    float IdealYaw() const { return ideal_.yaw; }
    float IdealPitch() const { return ideal_.pitch; }
    void SetIdealDistance(float distance);
    void SetIdealYaw(float yaw);
    void SetIdealPitch(float pitch);
    void ResetPanning() { ideal_.pan = {}; }

    void OnDrag(const DragGesture& drag) override;
    void OnTwoFingerDrag(const DragGesture& drag) override;
    void OnPinch(float gapChange) override;

private:
    struct View {
        float distance = 10, yaw = 0, pitch = 0;
        Vec3 pan{};
    };

    void OnStart() override;
    void OnLateFrame() override { Apply(); }
    void Apply();
    bool StartedOnTarget(const DragGesture& drag);

    View live_, ideal_;
    double nextDragTime = 0;
    Handle<Object> dragged_;  ///< what lay under the finger when the drag began
};

}  // namespace kestrune
