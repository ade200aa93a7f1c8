#pragma once

#include <optional>

#include "core/Lane.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

class Camera;

/// Places the main camera around the car that carries it: in the player's chosen view, or in a replay camera.
class CarCamera : public Component {
public:
    /// How far the replayed run has got, for the trackside camera.
    static inline int Stage = 0;

    /// The stage after `stage` of a car at `z` that moves at `speed` along the strip, in a replay that began with the
    /// car at `startZ`.
    static int NextStage(int stage, float z, float speed, bool staged, float startZ);
    /// Where the camera that watches both lanes stands, for a player in `lane`. None while the cars are level across
    /// the strip, which gives no line through both.
    static std::optional<Vec3> WatchPosition(Vec3 left, Vec3 right, Lane lane);
    /// Approaches `maximumDistance` as the distance grows: it is 1 - `baseValue` to the power of -|distance| of it.
    static float GetPoint(float baseValue, float distanceBetweenCameraAndCar, float maximumDistance);

    /// The point of the car that the cameras follow.
    Handle<Object> target;
    /// An object with a camera, at the driver's eyes.
    Handle<Object> DriverSeatCamera;
    float height = 1;  ///< of the aim point above the target

private:
    void OnWake() override;
    void OnLateFrame() override;
    void OnGui(Gui& gui) override;

    void ShowLiveView(Camera& camera);
    void ShowReplayView(Camera& camera);
    void CloseFollow(Camera& camera);
    void Chase(Camera& camera, float behind, float above) const;
    void Aerial(Camera& camera) const;
    void Helmet(Camera& camera) const;
    void Side(Camera& camera) const;
    void TopOfCar(Camera& camera) const;
    void Trackside(Camera& camera) const;

    Vec3 AimPoint() const;
    Vec3 Velocity() const;

    float moveIn_ = 0;                  ///< how far the close camera has settled, 0 to 5
    std::optional<float> replayStart_;  ///< the target's z in the replay's first frame
};

}  // namespace kestrune
