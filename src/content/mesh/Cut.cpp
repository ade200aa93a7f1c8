/*
 * Cuts a triangle mesh along the border of a region, a function that is negative inside and grows
 * outwards. Cutter evaluates the region at every point, splits edges where the border bends, then
 * parts the triangles into an inside piece and the remaining surface. It also records the border
 * as short segments, along which Bead, Line and Wall sweep their sections. CutOut leaves the hole
 * in the caller's mesh, Trace works on a copy, and Score cuts but puts both parts back.
 */
#include "content/mesh/Cut.h"

#include <unordered_map>

#include "content/mesh/Detail.h"

namespace kestrune {
namespace {

using glm::uvec3;
using glm::vec3;

constexpr unsigned None = ~0u;
constexpr float Lift = 0.0012f;  ///< m; keeps a line clear of the surface under it

SurfacePoint Between(const SurfacePoint& a, const SurfacePoint& b, float t) {
    return {glm::mix(a.position, b.position, t), DirectionOf(glm::mix(a.normal, b.normal, t), a.normal)};
}

// Rotates the corners without changing their order, so the triangle keeps facing the same way.
uvec3 StartingAt(uvec3 triangle, int corner) {
    return {triangle[corner], triangle[(corner + 1) % 3], triangle[(corner + 2) % 3]};
}

/// A copy of `triangles` with only the points that they use.
Shape Gathered(const std::vector<SurfacePoint>& points, std::vector<uvec3> triangles) {
    Shape shape;
    std::vector<unsigned> places(points.size(), None);
    for (uvec3& triangle : triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            // A point gets its new index when first met and keeps it, so triangles that shared a
            // point still do.
            unsigned& place = places[triangle[corner]];
            if (place == None) {
                place = static_cast<unsigned>(shape.points.size());
                shape.points.push_back(points[triangle[corner]]);
            }
            triangle[corner] = place;
        }
    }
    shape.triangles = std::move(triangles);
    return shape;
}

class Cutter {
public:
    Cutter(Shape& surface, const Region& region) : surface_(surface), region_(region) {
        for (const SurfacePoint& point : surface.points) distances_.push_back(region(point.position));
    }

    /// Halves the edges near the border along which the region bends, so that a coarse surface gets clean corners.
    void Refine() {
        // Edges recorded in an earlier pass, including those judged not worth splitting, must not
        // answer for this one.
        onEdges_.clear();
        std::vector<uvec3> finer;
        finer.reserve(surface_.triangles.size());
        for (const uvec3& triangle : surface_.triangles) {
            Divide(triangle,
                   {Middle(triangle.x, triangle.y), Middle(triangle.y, triangle.z), Middle(triangle.z, triangle.x)},
                   finer);
        }
        surface_.triangles = std::move(finer);
    }

    // Must be the last call on a Cutter: it renumbers the surface's points, after which distances_
    // no longer matches them.
    Cut Part() {
        // Otherwise a midpoint left by Refine would be taken for the place where the border
        // crosses that edge.
        onEdges_.clear();
        Cut cut;
        std::vector<uvec3> inside, outside;
        for (const uvec3& triangle : surface_.triangles) {
            const int count = IsInside(triangle.x) + IsInside(triangle.y) + IsInside(triangle.z);
            if (count == 0 || count == 3) {
                (count ? inside : outside).push_back(triangle);
                continue;
            }
            // Finds the corner that is alone on its side: the inside one when count is 1, the
            // outside one when it is 2. The border cuts off a triangle at that corner, and the
            // four-sided rest becomes two triangles.
            int lone = 0;
            while (IsInside(triangle[lone]) != (count == 1)) ++lone;
            const uvec3 t = StartingAt(triangle, lone);
            const unsigned first = Crossing(t.x, t.y), second = Crossing(t.x, t.z);
            (count == 1 ? inside : outside).emplace_back(t.x, first, second);
            auto& rest = count == 1 ? outside : inside;
            rest.insert(rest.end(), {{first, t.y, t.z}, {first, t.z, second}});
            cut.border.push_back({OnBorder(first), OnBorder(second)});
        }
        cut.piece = Gathered(surface_.points, std::move(inside));
        surface_ = Gathered(surface_.points, std::move(outside));
        return cut;
    }

private:
    bool IsInside(unsigned index) const { return distances_[index] < 0; }

    /// The point that `make` puts on an edge, shared by the triangles on both sides of it.
    unsigned OnEdge(unsigned a, unsigned b, const auto& make) {
        // The smaller index goes in the upper half of the key, so edge 7-3 finds the entry of 3-7.
        // `make` must not touch onEdges_, as an insertion could invalidate `place`.
        const auto [place, isNew] = onEdges_.try_emplace(uint64_t{std::min(a, b)} << 32 | std::max(a, b), None);
        if (isNew) place->second = make();
        return place->second;
    }

    // Points and distances grow together, because both are looked up by the same index.
    unsigned Add(SurfacePoint point, float distance) {
        surface_.points.push_back(point);
        distances_.push_back(distance);
        return static_cast<unsigned>(distances_.size() - 1);
    }

    unsigned Middle(unsigned a, unsigned b) {
        // Twice the distance expected at the edge's middle. An edge that is short compared with it
        // lies too far from the border to matter.
        const float nearness = std::abs(distances_[a] + distances_[b]);
        if (nearness > 0.2f) return None;
        const float length = glm::distance(surface_.points[a].position, surface_.points[b].position);
        if (nearness > length || length < 0.012f) return None;
        return OnEdge(a, b, [&] {
            const SurfacePoint middle = Between(surface_.points[a], surface_.points[b], 0.5f);
            const float distance = region_(middle.position);
            // How far the region at the middle departs from a straight line between the ends. Ends
            // of -0.01 and 0.03 predict 0.01; a true 0.016 bends by 0.006, which splits the edge
            // at a DetailFactor of 1.
            const float bend = std::abs(distance - (distances_[a] + distances_[b]) / 2);
            return bend * DetailFactor() > 0.0025f ? Add(middle, distance) : None;
        });
    }

    static void Divide(uvec3 triangle, uvec3 middles, std::vector<uvec3>& into) {
        // Splits at the first marked edge and hands the other marks down to the halves, so three
        // marks yield four triangles. The marks are shared with the neighbours, which keeps the
        // mesh free of cracks.
        for (int side = 0; side < 3; ++side) {
            if (middles[side] == None) continue;
            const uvec3 t = StartingAt(triangle, side), m = StartingAt(middles, side);
            Divide({t.x, m.x, t.z}, {None, None, m.z}, into);
            Divide({m.x, t.y, t.z}, {None, m.y, None}, into);
            return;
        }
        into.push_back(triangle);
    }

    unsigned Crossing(unsigned a, unsigned b) {
        // With the inside end first, `low` stays inside and `high` outside throughout the search.
        if (!IsInside(a)) std::swap(a, b);
        return OnEdge(a, b, [&] {
            const SurfacePoint in = surface_.points[a], out = surface_.points[b];
            float low = 0, high = 1;
            // Ten halvings place the crossing within 1/2048 of the edge's length, under 0.1 mm on
            // a 0.2 m edge. The region need not change evenly along it, so interpolating the two
            // distances could miss.
            for (int step = 0; step < 10; ++step) {
                const float middle = (low + high) / 2;
                (region_(glm::mix(in.position, out.position, middle)) < 0 ? low : high) = middle;
            }
            return Add(Between(in, out, (low + high) / 2), 0);
        });
    }

    Cut::BorderPoint OnBorder(unsigned index) const {
        const auto& [position, normal] = surface_.points[index];
        vec3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            vec3 step;
            step[axis] = 0.004f;
            slope[axis] = region_(position + step) - region_(position - step);
        }
        // Removing the part along the normal lays the direction flat in the surface, pointing away
        // from the piece.
        return {{position, normal}, DirectionOf(slope - normal * glm::dot(slope, normal), {0, 1, 0})};
    }

    Shape& surface_;
    const Region& region_;
    std::vector<float> distances_;
    std::unordered_map<uint64_t, unsigned> onEdges_;
};

/// Runs a section, given as the points that `section` appends, along the border.
Shape Swept(const Cut& cut, const std::function<void(const Cut::BorderPoint&, std::vector<SurfacePoint>&)>& section) {
    Shape shape;
    std::vector<SurfacePoint> grid;
    for (const auto& segment : cut.border) {
        grid.clear();
        for (const Cut::BorderPoint& end : segment) section(end, grid);
        // Both ends append the same number of points, so the grid is two rows of half its size
        // each.
        shape.AddGrid(grid, grid.size() / 2);
    }
    return shape;
}

}  // namespace

Shape Cut::Bead(float width, float height) const {
    const int facets = DetailFactor() < 1 ? 2 : 3;
    return Swept(*this, [&](const BorderPoint& at, std::vector<SurfacePoint>& section) {
        for (int step = 0; step <= facets; ++step) {
            // Goes over a half ellipse from the outer side to the inner. With two facets the
            // section is a ridge with its peak at full height; with three it has a flat top at
            // 0.87 of it.
            const float angle = glm::radians(180.0f * step / facets), run = std::cos(angle), rise = std::sin(angle);
            section.push_back({at.position + at.outward * (run * width / 2) + at.normal * (rise * height),
                               DirectionOf(at.outward * (run * height) + at.normal * (rise * width / 2 + 1e-4f))});
        }
    });
}

Shape Cut::Line(float width) const {
    return Swept(*this, [&](const BorderPoint& at, std::vector<SurfacePoint>& section) {
        for (const float side : {-width / 2, width / 2}) {
            section.push_back({at.position + at.outward * side + at.normal * Lift, at.normal});
        }
    });
}

Shape Cut::Wall(vec3 depth) const {
    const vec3 down = DirectionOf(depth);
    return Swept(*this, [&](const BorderPoint& at, std::vector<SurfacePoint>& section) {
        // The outward direction reversed, less its part along the depth, so the wall faces into
        // the opening.
        const vec3 inward = DirectionOf(down * glm::dot(at.outward, down) - at.outward, at.normal);
        section.insert(section.end(), {{at.position, inward}, {at.position + depth, inward}});
    });
}

Cut CutOut(Shape& surface, const Region& region) {
    Cutter cutter(surface, region);
    // Two passes of refinement for fine detail and one otherwise. The second can split the halves
    // left by the first.
    for (int pass = WantsFineDetail() ? 0 : 1; pass < 2; ++pass) cutter.Refine();
    return cutter.Part();
}

void Score(Shape& surface, const Region& region) {
    // No refinement here: the shape stays as it was and just gains points along the border, held
    // once by each part.
    const Shape piece = Cutter(surface, region).Part().piece;
    surface += piece;
}

Cut Trace(Shape surface, const Region& region) { return CutOut(surface, region); }

}  // namespace kestrune
