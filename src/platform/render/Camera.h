#pragma once

#include <optional>

#include "platform/scene/Object.h"

namespace kestrune {

struct Ray {
    Vec3 origin;
    Vec3 direction;

    /// Where it meets the plane through `point`, if that lies ahead of it.
    std::optional<Vec3> HitPlane(Vec3 point, Vec3 normal) const;
};

/// How a camera projects.
struct Lens {
    float fieldOfView = 60;  ///< degrees, from top to bottom
    float nearClip = 0.3f;
    float farClip = 3000;
    bool orthographic = false;
    float orthographicSize = 2;  ///< half the height of the view, in metres

    Mat4 Projection(float aspect) const;
};

/// Looks along its object's +z. The scene is drawn through the main one; others only hold a pose and a lens.
class Camera : public Component, public Lens {
public:
    static constexpr const char* MainTag = "MainCamera";

    /// The camera on the active object tagged `MainTag`.
    static Handle<Camera> Main();
    /// Makes the object "Main Camera".
    static Camera& CreateMain(const Pose& pose = {}, const Lens& lens = {});

    Rect viewport{0, 0, 1, 1};  ///< in shares of the screen, from the bottom left
    bool fog = true;
    bool flares = true;

    /// The ray through a pixel, counted from the bottom left of a screen of that size.
    Ray RayThrough(Vec2 pixel, Vec2 screenSize) const;
};

}  // namespace kestrune
