/*
 * Builds projections from a lens, finds or makes the main camera, and turns screen pixels into
 * world rays that can be met with a plane.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/World.h"

namespace kestrune {

std::optional<Vec3> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    // A ray parallel to the plane divides by zero, and the infinity or NaN is caught by the finite
    // check below.
    const float distance = glm::dot(point - origin, normal) / glm::dot(direction, normal);
    if (!std::isfinite(distance) || distance < 0) return {};
    return origin + direction * distance;
}

Mat4 Lens::Projection(float aspect) const {
    if (!orthographic)
        return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)), aspect, nearClip, farClip);
    const float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Handle<Camera> Camera::Main() {
    static Handle<Camera> last;
    // The last camera is reused only while its object is active and still tagged; otherwise the
    // tag is searched for again.
    if (last && last->Owner().Active() && last->Owner().tag == MainTag) return last;
    const Handle<Object> holder = World::FindByTag(MainTag);
    return last = holder ? holder->Get<Camera>() : nullptr;
}

Camera& Camera::CreateMain(const Pose& pose, const Lens& lens) {
    Object& holder = Object::Create("Main Camera");
    holder.tag = MainTag;
    holder.SetPose(pose);
    Camera& camera = holder.Add<Camera>();
    static_cast<Lens&>(camera) = lens;
    return camera;
}

Ray Camera::RayThrough(Vec2 pixel, Vec2 screenSize) const {
    const Vec2 size = Vec2(viewport.width, viewport.height) * screenSize;
    // Both axes are divided by half the height, which keeps the aspect in x: on a full 800 by 600
    // view, the right edge gives 400 / 300 = 1.33.
    const Vec2 fromCenter = (pixel - viewport.Center() * screenSize) / (size.y / 2);
    const Pose pose = Owner().WorldPose();
    if (orthographic)
        return {pose.position + pose.rotation * Vec3(fromCenter * orthographicSize, 0), Owner().Forward()};
    return {pose.position,
            pose.rotation * glm::normalize(Vec3(fromCenter * std::tan(glm::radians(fieldOfView) / 2), 1))};
}

}  // namespace kestrune
