/*
 * Records a wheel's path while it skids and draws it as a flat band. The marker starts a trail in
 * a child object, extends it each late frame, and on detaching gives it up so that the next skid
 * begins a new one.
 */
#include "platform/render/SkidMarker.h"

#include "platform/render/DrawList.h"
#include "platform/render/Lighting.h"

namespace kestrune {
namespace {

constexpr float NormalWidth = 0.3f, BigWidth = 0.45f;
constexpr float Spacing = 0.5f;  // metres between points
constexpr float Lift = 0.008f;   // metres above the ground
// At half a metre a step, this is about a kilometre of trail.
constexpr size_t MostPoints = 2000;

}  // namespace

void SkidTrail::Extend(Vec3 point) {
    point.y = Atmosphere::Current().groundHeight + Lift;
    // The last point follows the wheel until it is a full step from the one before.
    if (points_.size() >= 2 && glm::distance(points_.back(), points_.end()[-2]) < Spacing) points_.pop_back();
    // A full trail loses its oldest point, so it shortens at the tail while the wheel goes on.
    if (points_.size() == MostPoints) points_.erase(points_.begin());
    points_.push_back(point);
}

void SkidTrail::Submit(DrawList& list) const {
    static const Material rubber{.shading = Shading::Decal, .color = Colors::White.WithAlpha(0.7f), .twoSided = true};
    // The direction at a point is taken between its two neighbours, so adjoining quads share their
    // edges. The first point gets a quarter of the width, 0.075 of 0.3 metres, which tapers the
    // start.
    const auto edge = [this](size_t i, float side) {
        const Vec3 along = points_[std::min(i + 1, points_.size() - 1)] - points_[i ? i - 1 : 0];
        const Vec3 across = Normalized(glm::cross(Axis::Up, along)) * (i ? width_ / 2 : width_ / 8);
        return Vertex{.position = points_[i] + across * side, .surface = {Vec3(0.007f)}};
    };
    for (size_t i = 1; i < points_.size(); ++i)
        list.Loose(rubber).AddQuad(edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1));
}

void SkidMarker::StartSkid(Size size) {
    if (std::exchange(skidding_, true)) return;
    if (trail_) trail_->Owner().Destroy();
    trail_ = &Owner().AddChild("Skid Trail").Add<SkidTrail>(size == Size::Big ? BigWidth : NormalWidth);
}

Handle<Object> SkidMarker::DetachTrail() {
    skidding_ = false;
    const Handle<SkidTrail> trail = std::exchange(trail_, {});
    if (!trail) return {};
    // Without a parent, the trail no longer depends on the wheel's object.
    trail->Owner().SetParent({});
    return &trail->Owner();
}

void SkidMarker::OnLateFrame() {
    if (skidding_ && trail_) trail_->Extend(Owner().Position());
}

}  // namespace kestrune
