#pragma once

#include "platform/render/Drawable.h"

namespace kestrune {

/// A band of rubber on the ground.
class SkidTrail : public Drawable {
public:
    explicit SkidTrail(float width) : width_(width) {}

    /// Lengthens it to the ground below `point`.
    void Extend(Vec3 point);
    void Submit(DrawList& list) const override;

private:
    float width_;
    std::vector<Vec3> points_;
};

/// Lays skid trails below its object, which sits at a wheel.
class SkidMarker : public Component {
public:
    enum class Size { Normal, Big };

    /// Begins a new trail, unless it is skidding already.
    void StartSkid(Size size = Size::Normal);
    bool IsSkidding() const { return skidding_; }
    /// Stops, and leaves the trail to the scene. The caller decides when it is destroyed. Empty if there is none.
    Handle<Object> DetachTrail();

private:
    void OnLateFrame() override;

    Handle<SkidTrail> trail_;
    bool skidding_ = false;
};

}  // namespace kestrune
