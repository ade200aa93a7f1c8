/*
 * Turns layers into triangles, working in the layer's own pixels and applying the transform last.
 * An outline becomes a Contour, whose rows at different offsets have equally many points, so that
 * two of them can be joined by AddBand. Strokes, glows and soft borders are such bands; fills are
 * fans. Triangles blend in the order in which they are added, so what lies behind comes first.
 */
#include "platform/gui/paint/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gui/paint/GlyphAtlas.h"

namespace kestrune {
namespace {

using Points = std::vector<TriangleBatch::Point>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HalfPixel = 0.5f;

// The gradient spans the box, and points beyond it take the colour of the nearest end. The inks
// are premultiplied before mixing, so a clear end adds no hue of its own.
Ink InkAt(const Fill& fill, Vec2 point, const Placement& place) {
    const Vec2 share = glm::clamp((point - place.At({0, 0})) / place.Size(), 0.0f, 1.0f);
    return glm::mix(InkOf(fill.from), InkOf(fill.to), fill.across ? share.x : share.y) * place.tint;
}

/// A row of points from which parallel rows are made.
class Contour {
public:
    Contour(std::vector<Vec2> points, bool closed, const Placement& place) : points_(std::move(points)), place_(place) {
        const auto isSame = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; };
        // Points closer than 0.01 pixels are merged, because an edge without length has no
        // direction to normalise. With fewer than two points left the contour becomes empty, and
        // its rows draw nothing.
        points_.erase(std::unique(points_.begin(), points_.end(), isSame), points_.end());
        if (closed && points_.size() > 1 && isSame(points_.front(), points_.back())) points_.pop_back();
        if (points_.size() < 2) points_.clear();

        const std::size_t count = points_.size();
        // The sign of this sum tells which way the outline runs, so that positive offsets lead
        // outwards either way.
        float area = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 next = points_[(i + 1) % count];
            area += points_[i].x * next.y - next.x * points_[i].y;
        }
        const auto normalAfter = [&](std::size_t i) {
            const Vec2 along = glm::normalize(points_[(i + 1) % count] - points_[i]);
            return Vec2(along.y, -along.x) * (area < 0 ? -1.0f : 1.0f);
        };
        for (std::size_t i = 0; i < count; ++i) {
            // An end of an open line uses its single edge twice and so is cut off square.
            const Vec2 before = normalAfter(closed || i > 0 ? (i + count - 1) % count : i);
            const Vec2 after = normalAfter(closed || i + 1 < count ? i : i - 1);
            // A mitre moves both adjoining edges by the same offset: the normals (0, -1) and (1,
            // 0) give (1, -1). The floor of 0.25 keeps sharp corners from shooting out further
            // than about 2.8 times the offset.
            mitres_.push_back((before + after) / std::max(1 + glm::dot(before, after), 0.25f));
        }
    }

    /// The row `offset` pixels further out, in the fill's colours times `strength`.
    Points Row(float offset, const Fill& fill, float strength = 1) const {
        Points row;
        row.reserve(points_.size());
        for (std::size_t i = 0; i < points_.size(); ++i) {
            row.push_back(
                {place_.transform(points_[i] + mitres_[i] * offset), InkAt(fill, points_[i], place_) * strength});
        }
        return row;
    }

private:
    std::vector<Vec2> points_;
    std::vector<Vec2> mitres_;
    // Held by reference, so the placement has to outlive the contour.
    const Placement& place_;
};

/// A stroke from the offset `outer` inwards.
void AddStroke(TriangleBatch& batch, const Contour& contour, float outer, float width, const Fill& fill, bool closed) {
    // With outer 0 and width 3 the solid part runs from -0.5 to -2.5, and the fringes fade out at
    // 0.5 and -3.5. At width 1 the two solid rows coincide; callers pass no less than that.
    const Points outside = contour.Row(outer - HalfPixel, fill);
    const Points inside = contour.Row(outer - width + HalfPixel, fill);
    batch.AddBand(contour.Row(outer + HalfPixel, fill, 0), outside, closed);
    if (width > 1) batch.AddBand(outside, inside, closed);
    batch.AddBand(inside, contour.Row(outer - width - HalfPixel, fill, 0), closed);
}

// Grows with the root of the radius: 16 pixels give 6 segments, 256 or more give 24. The least is
// 1, so RoundedBox can divide by it.
int SegmentsOfQuarter(float radius) { return std::clamp(static_cast<int>(std::sqrt(radius) * 1.5f), 1, 24); }

std::vector<Vec2> RoundedBox(const Placement& place, Vec2 radius) {
    radius = glm::min(radius, place.Size() / 2.0f);
    const int segments = SegmentsOfQuarter(std::max(radius.x, radius.y));
    const Vec2 corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    std::vector<Vec2> points;
    // Y points down, so the angle runs clockwise on the screen, starting at the right side. With a
    // radius of zero a quarter's points coincide, and Contour merges them.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 centre = place.At(corners[quarter]) + (1.0f - 2.0f * corners[quarter]) * radius;
        for (int i = 0; i <= segments; ++i) {
            const float angle =
                (static_cast<float>(quarter) + static_cast<float>(i) / static_cast<float>(segments)) * Pi / 2;
            points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return points;
}

std::vector<Vec2> InBox(std::vector<Vec2> shares, const Placement& place) {
    for (Vec2& share : shares) share = place.At(share);
    return shares;
}

std::vector<Vec2> OutlineOf(const ShapeLayer& shape, const Placement& place) {
    if (!shape.corners.empty()) return InBox(shape.corners, place);
    if (shape.ellipse) return RoundedBox(place, place.Size());

    const Rect& box = place.box;
    // Limited by the shorter side, so that corners stay circular; RoundedBox alone would limit
    // each axis by itself.
    std::vector<Vec2> points =
        RoundedBox(place, Vec2(std::min({shape.radius * place.point, box.width / 2, box.height / 2})));
    // A side that leans stays inside the box.
    const auto lean = [&](float slant, float down) {
        return (slant > 0 ? slant * (1 - down) : -slant * down) * box.height;
    };
    // In a box 40 high, a slant.x of 0.5 moves the top left corner 20 to the right, and a slant.y
    // of 0.5 moves the bottom right corner 20 to the left.
    for (Vec2& point : points) {
        const float down = (point.y - box.y) / box.height;
        point.x += point.x < box.x + box.width / 2 ? lean(shape.slant.x, down) : -lean(-shape.slant.y, down);
    }
    return points;
}

}  // namespace

void AddShape(TriangleBatch& batch, const ShapeLayer& shape, const Placement& place) {
    const Contour contour(OutlineOf(shape, place), true, place);
    if (shape.glow.a > 0) {
        const Fill glow{shape.glow, shape.glow};
        const float width = shape.glowWidth * place.point;
        // A glow 10 pixels wide falls to a strength of 0.3 at 4 pixels and to nothing at 10.
        const Points knee = contour.Row(width * 0.4f, glow, 0.3f);
        batch.AddBand(contour.Row(-HalfPixel, glow), knee, true);
        batch.AddBand(knee, contour.Row(width, glow, 0), true);
    }
    if (!shape.fill.IsClear()) {
        const Points inside = contour.Row(-HalfPixel, shape.fill);
        batch.AddFan(inside);
        // With an edge, the stroke lies over this border and brings its own fringe.
        if (shape.edge.IsClear()) batch.AddBand(inside, contour.Row(HalfPixel, shape.fill, 0), true);
    }
    if (!shape.edge.IsClear()) {
        AddStroke(batch, contour, 0, std::max(std::round(shape.edgeWidth * place.point), 1.0f), shape.edge, true);
    }
}

void AddSpot(TriangleBatch& batch, const SpotLayer& spot, const Placement& place) {
    batch.AddQuad(place.transform, place.box, GlyphAtlas::SpotUv, InkOf(spot.color) * place.tint);
}

void AddLine(TriangleBatch& batch, const LineLayer& line, const Placement& place) {
    const std::vector<Vec2> points = InBox(line.points, place);
    if (!line.under.IsClear()) {
        Points top, bottom;
        for (const Vec2& point : points) {
            const Vec2 foot{point.x, place.box.y + place.box.height};
            top.push_back({place.transform(point), InkAt(line.under, point, place)});
            bottom.push_back({place.transform(foot), InkAt(line.under, foot, place)});
        }
        batch.AddBand(top, bottom, false);
    }
    const float width = std::max(line.width * place.point, 1.0f);
    AddStroke(batch, Contour(points, false, place), width / 2, width, {line.color, line.color}, false);
}

}  // namespace kestrune
