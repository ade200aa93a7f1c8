#pragma once

#include "content/cars/body/Coachwork.h"
#include "content/mesh/Cut.h"
#include "content/mesh/Solids.h"

namespace kestrune::Cars {

/// One side of a body, seen square on: what a feature is drawn on.
class BodyView {
public:
    BodyView(const BodySpec& body, const Shape& skin, Feature::Side side);

    /// The part of the skin that this view sees.
    const Shape& Skin() const { return skin_; }
    Vec3 Inward() const { return inward_; }
    /// A feature's centre and size in metres, across and up the view.
    Vec2 Centre(const Feature& feature) const { return origin_ + feature.at * span_; }
    Vec2 Size(const Feature& feature) const { return feature.size * span_; }
    Region RegionOf(const Feature& feature) const;
    /// Scores `surface` along the length of a feature that is too thin for its triangles.
    void Prepare(Shape& surface, const Feature& feature) const;
    /// The piece of the skin that a feature covers.
    Cut Trace(const Feature& feature) const;
    std::optional<SurfacePoint> Hit(const Shape& target, Vec2 point) const;
    /// Where a straight line of the view falls on `target`.
    Path Drape(const Shape& target, Vec2 from, Vec2 to, int steps) const;

private:
    /// From the middle of a feature, with its slant and lean taken out.
    Vec2 Offset(const Feature& feature, Vec3 point) const;

    Vec3 across_, up_, inward_;
    Vec2 origin_, span_;
    float farthest_;  ///< along `inward_`
    Shape skin_;
};

/// Puts features on the driver's half of a body.
class Dresser {
public:
    /// Openings are cut from `shell`, or only painted on when there is none.
    Dresser(const Coachwork& car, Assembly& half, Shape* shell = nullptr)
        : car_(car), body_(car.body), half_(half), shell_(shell) {}

    void Add(const Feature& feature);

private:
    void AddOpening(const BodyView& view, const Feature& feature);
    void AddInlay(const BodyView& view, const Feature& feature);
    void AddCluster(const BodyView& view, const Feature& feature);
    void AddLamp(const Feature& feature, Vec3 position, Vec3 facing);
    void AddBucket(const BodyView& view, const Feature& feature);
    void AddBumper(const BodyView& view, const Feature& feature);
    void AddSplitter(const BodyView& view, const Feature& feature);
    void AddSpoiler(const Feature& feature);
    void AddRound(const BodyView& view, const Feature& feature);

    const Coachwork& car_;
    const BodySpec& body_;
    Assembly& half_;
    Shape* shell_;
    std::map<Feature::Side, BodyView> views_;
};

}  // namespace kestrune::Cars
