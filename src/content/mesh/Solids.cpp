/*
 * Builds the basic solids as grids of points with normals, at a fineness set by the detail factor.
 * Lathe turns a profile about z and underlies Cylinder and Ellipsoid; Tube sweeps a ring along a
 * path and underlies Torus; Loft and Extrude work from given sections and outlines. Points are
 * repeated wherever neighbouring faces need different normals, which is what makes an edge look
 * hard. Counts pass through Segments once, in the function that uses them, so callers hand on the
 * count for best quality.
 */
#include "content/mesh/Solids.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numbers>
#include <numeric>
#include <span>

#include "content/mesh/Detail.h"

namespace kestrune {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float Pi = std::numbers::pi_v<float>;
// Sides that turn by less than about 53 degrees are shaded as one curve; a right angle stays
// sharp.
constexpr float SmoothCornerCosine = 0.6f;

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

/// The outward normals at the two ends of a profile's side, blended with its neighbours' across gentle corners.
std::array<vec2, 2> SideNormals(const Outline& profile, size_t side) {
    // Turns the side's direction clockwise by a quarter: a side running along +y gets the normal
    // +x. That is outward for an anticlockwise outline, and for a lathe profile that climbs at a
    // positive radius.
    const auto normalOf = [&](size_t index) {
        const vec2 along = DirectionOf(vec3(profile[index + 1] - profile[index], 0));
        return vec2(along.y, -along.x);
    };
    const vec2 own = normalOf(side);
    const auto blended = [&](vec2 other) {
        return glm::dot(own, other) > SmoothCornerCosine ? glm::normalize(own + other) : own;
    };
    // The first and last sides have no neighbour beyond the profile's ends, even if the profile
    // closes on itself.
    return {side > 0 ? blended(normalOf(side - 1)) : own,
            side + 2 < profile.size() ? blended(normalOf(side + 1)) : own};
}

/// Where a box's face is divided along one axis.
std::vector<float> FaceStops(float half, float radius) {
    if (radius <= 0) return {-half, half};
    if (radius < 0.03f || DetailFactor() < 1) return {-half, radius - half, half - radius, half};
    // The extra stops fall inside the rounded edge. For a half of 1 and a radius of 0.1 they are
    // at -0.945 and 0.945, between the ends at 1 and the flat part from -0.9 to 0.9.
    return {-half, radius * 0.55f - half, radius - half, half - radius, half - radius * 0.55f, half};
}

// Copies the rim with the cap's own normal, so the edge to the wall stays hard. The rim must
// repeat its first point at the end, or the last wedge stays open.
void AddFan(Shape& shape, vec3 centre, std::span<const SurfacePoint> rim, vec3 normal) {
    const size_t hub = shape.points.size();
    shape.points.push_back({centre, normal});
    for (const SurfacePoint& point : rim) shape.points.push_back({point.position, normal});
    for (size_t spoke = 1; spoke < rim.size(); ++spoke) shape.triangles.emplace_back(hub, hub + spoke, hub + spoke + 1);
}

/// The direction in which a line of points runs at one of them, skipping neighbours that coincide with it.
vec3 Tangent(const std::function<vec3(int)>& pointAt, int index, int count) {
    // On a closed line the last point equals the first, so the neighbours across the seam are the
    // second point and the last but one. With 9 points, index 0 looks back to 7 and index 8 looks
    // on to 1.
    const bool closed = count > 2 && glm::distance(pointAt(0), pointAt(count - 1)) < 1e-5f;
    const int before = index > 0 ? index - 1 : closed ? count - 2 : 0;
    const int after = index + 1 < count ? index + 1 : closed ? 1 : index;
    // Both directions are brought to unit length before they are added, so a long segment counts
    // no more than a short one. The sum itself is not a unit vector.
    return DirectionOf(pointAt(after) - pointAt(index)) + DirectionOf(pointAt(index) - pointAt(before));
}

// Lets the points vote on whether their normals lead away from the centre, then flips all of them
// or none. The normals must therefore agree with one another beforehand.
void FaceOutward(std::vector<SurfacePoint>& points) {
    vec3 centre;
    for (const SurfacePoint& point : points) centre += point.position / static_cast<float>(points.size());
    float outwardness = 0;
    for (const auto& [position, normal] : points) outwardness += glm::dot(normal, DirectionOf(position - centre));
    if (outwardness >= 0) return;
    for (SurfacePoint& point : points) point.normal = -point.normal;
}

/// Triangulates an anticlockwise outline by clipping its ears.
std::vector<glm::uvec3> Triangulate(const Outline& outline) {
    std::vector<unsigned> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    // `misses` counts the tips refused since the last cut. After a full round without an ear the
    // loop gives up, so an outline that crosses itself ends with fewer triangles and not in an
    // endless loop. A square gives (0, 1, 2) and then (0, 2, 3).
    for (size_t at = 0, misses = 0; left.size() > 2 && misses < left.size();) {
        const size_t tip = (at + 1) % left.size();
        const glm::uvec3 ear(left[at % left.size()], left[tip], left[(tip + 1) % left.size()]);
        const vec2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
        const auto liesInside = [&](unsigned index) {
            const vec2 p = outline[index];
            // The strict comparisons let points on the ear's border pass, among them its own three
            // corners.
            return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
        };
        // A hollow corner cannot be an ear. A straight one can: its triangle has no area, but
        // cutting it lets the outline shrink.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, liesInside)) {
            ++at, ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + tip);
        misses = 0;
    }
    return triangles;
}

}  // namespace

int Segments(int atBest, int least) {
    // At a factor of 0.34, 24 becomes 8, while 8 would become 3 and is held at `least`. A count
    // that is below `least` to begin with is not raised above `atBest`.
    return std::max(std::min(least, atBest), static_cast<int>(std::lround(atBest * DetailFactor())));
}

Shape Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 facing) {
    // The cross product of the diagonals gives the normal, so the corners must be listed in order
    // around the quad. `facing` only picks the side.
    vec3 normal = DirectionOf(glm::cross(c - a, d - b));
    if (glm::dot(normal, facing) < 0) normal = -normal;
    return {{{a, normal}, {b, normal}, {c, normal}, {d, normal}}, {{0, 1, 2}, {0, 2, 3}}};
}

Shape Box(vec3 centre, vec3 size, float radius) {
    const vec3 half = glm::abs(size) / 2.0f;
    // Stays just short of half the thinnest side, so that the stops on a face keep rising and
    // never meet in the middle.
    radius = std::min({radius, half.x * 0.999f, half.y * 0.999f, half.z * 0.999f});
    // Only the lowest quality has a factor this small; small roundings become plain edges there.
    if (DetailFactor() < 0.5f && radius < 0.025f) radius = 0;
    Shape box;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2, rowAxis = (axis + 1) % 3, columnAxis = (axis + 2) % 3;
        const std::vector<float> columns = FaceStops(half[columnAxis], radius);
        std::vector<SurfacePoint> grid;
        for (const float row : FaceStops(half[rowAxis], radius)) {
            for (const float column : columns) {
                vec3 outward, corner;
                outward[axis] = face % 2 ? 1 : -1;
                corner[axis] = outward[axis] * half[axis];
                corner[rowAxis] = row;
                corner[columnAxis] = column;
                // `core` is the nearest point of the box shrunk by the radius, and the surface
                // lies one radius away from it. For a half of 1 and a radius of 0.1, the edge at x
                // = y = 1 has its core at 0.9 and a normal at 45 degrees, which puts the point at
                // 0.971. Both faces at an edge arrive at the same point, so they join without a
                // gap.
                const vec3 core = glm::clamp(corner, radius - half, half - radius);
                const vec3 normal = DirectionOf(corner - core, outward);
                grid.push_back({centre + core + normal * radius, normal});
            }
        }
        box.AddGrid(grid, columns.size());
    }
    return box;
}

// A profile point's x is its distance from the axis and its y becomes the height z. Each side gets
// a band of its own, so two sides can keep different normals at the corner they share. The
// segments are spread over the given angles, and a partial turn is left open at its two cut ends.
Shape Lathe(const Outline& profile, int segments, float fromDegrees, float toDegrees) {
    segments = Segments(segments, 5);
    Shape shape;
    for (size_t side = 0; side + 1 < profile.size(); ++side) {
        const auto normals = SideNormals(profile, side);
        std::vector<SurfacePoint> band;
        for (int step = 0; step <= segments; ++step) {
            const float angle = glm::radians(std::lerp(fromDegrees, toDegrees, static_cast<float>(step) / segments));
            const auto turned = [&](vec2 p) { return vec3(p.x * std::cos(angle), p.x * std::sin(angle), p.y); };
            for (const int end : {0, 1}) band.push_back({turned(profile[side + end]), turned(normals[end])});
        }
        shape.AddGrid(band, 2);
    }
    return shape;
}

Shape Cylinder(vec3 from, vec3 to, float radius, int segments) {
    const float length = glm::distance(from, to), edge = std::min(radius, length) * 0.15f;
    Outline profile = {{0, 0}, {radius, 0}, {radius, length}, {0, length}};
    if (radius > 0.015f && DetailFactor() == 1) {
        // Bevels the far end only. With a radius of 0.1 and a length of 1 the bevel is 0.015 wide;
        // the further ring at 0.07 confines the blended normals to a narrow band, so the rest of
        // the cap is shaded flat.
        profile = {{0, 0}, {radius, 0}, {radius, length - edge}, {radius - edge, length}, {radius - 2 * edge, length}};
        profile.emplace_back(0, length);
    }
    // Lathe builds the cylinder from the origin along +z, which is just what Aimed lays from
    // `from` towards `to`.
    return Lathe(profile, segments).Aimed(from, to - from);
}

// Turns a half circle from the lower pole to the upper into a unit sphere, then stretches it.
// Scaled corrects the normals for this, so no part of `size` may be 0.
Shape Ellipsoid(vec3 centre, vec3 size, int segments) {
    const int rings = Segments(segments / 2, 4);
    Outline profile;
    for (int ring = 0; ring <= rings; ++ring) {
        profile.emplace_back(std::sin(Pi * ring / rings), -std::cos(Pi * ring / rings));
    }
    return Lathe(profile, segments).Scaled(size / 2.0f).Moved(centre);
}

Shape Torus(float radius, float thickness, int segments) {
    // Oval ends on its first point, so Tube treats the path as closed and needs no caps.
    return Tube(Oval({}, vec2(radius * 2), 2, segments), thickness / 2, {.sides = 6, .capped = false});
}

// Each pass cuts every inner corner, replacing it with points a quarter of the way along the
// segments beside it; the two ends stay. The path (0,0), (4,0), (4,4) becomes (0,0), (3,0), (4,1),
// (4,4). A pass turns n points into 2n - 2.
Path Rounded(Path path, int times) {
    for (; times > 0 && path.size() > 2; --times) {
        Path finer{path.front()};
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            if (i > 0) finer.push_back(glm::mix(path[i], path[i + 1], 0.25f));
            if (i + 2 < path.size()) finer.push_back(glm::mix(path[i], path[i + 1], 0.75f));
        }
        finer.push_back(path.back());
        path = std::move(finer);
    }
    return path;
}

Shape Tube(Path path, float radius, TubeStyle style) {
    if (path.size() < 2) return {};
    path = Rounded(std::move(path), DetailFactor() < 0.5f ? std::min(style.rounding, 1) : style.rounding);
    const int sides = Segments(style.sides, 4), count = static_cast<int>(path.size());
    const auto tangentAt = [&](int index) {
        return DirectionOf(Tangent([&](int i) { return path[i]; }, index, count), {0, 0, 1});
    };
    // The first `up` must not run along the path, or nothing would be left of it once that part is
    // removed.
    vec3 up = std::abs(tangentAt(0).y) > 0.95f ? vec3(0, 0, 1) : vec3(0, 1, 0);
    std::vector<SurfacePoint> rings;
    for (int index = 0; index < count; ++index) {
        const vec3 along = tangentAt(index);
        // Carries `up` over from the ring before and removes only what leans along the path, so
        // the rings do not twist against each other. The rings must therefore be made in order.
        up = DirectionOf(up - along * glm::dot(up, along), {1, 0, 0});
        // Runs to `sides` inclusive: the repeated first point closes the grid and the rim of the
        // caps.
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * Pi * side / sides;
            const vec3 rise = up * std::cos(angle), run = glm::cross(along, up) * std::sin(angle);
            // `height` stretches the ring along `up`, so the normal is divided by it there, as on
            // an ellipse.
            rings.push_back(
                {path[index] + (rise * style.height + run) * radius, DirectionOf(rise / style.height + run)});
        }
    }
    Shape tube;
    tube.AddGrid(rings, sides + 1);
    if (style.capped) {
        AddFan(tube, path.front(), std::span(rings).first(sides + 1), -tangentAt(0));
        AddFan(tube, path.back(), std::span(rings).last(sides + 1), tangentAt(count - 1));
    }
    return tube;
}

// Lays a sheet through the sections, taking each normal from the directions along and around it.
// It needs at least two sections, all with as many points as the first.
Shape Loft(const std::vector<Path>& sections) {
    const int rows = static_cast<int>(sections.size()), columns = static_cast<int>(sections.front().size());
    std::vector<SurfacePoint> grid;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const vec3 along = Tangent([&](int i) { return sections[i][column]; }, row, rows);
            const vec3 around = Tangent([&](int i) { return sections[row][i]; }, column, columns);
            grid.push_back({sections[row][column], DirectionOf(glm::cross(along, around))});
        }
    }
    // A shape wholly at x >= 0 is taken for one half of a mirrored pair. Its normals at x = 0 lose
    // their x part below, so the two halves meet without a visible seam.
    const bool isHalf = std::ranges::all_of(grid, [](const SurfacePoint& point) { return point.position.x > -1e-5f; });
    for (int index = 0; index < rows * columns; ++index) {
        // A section shrunk to a point has no normals of its own: it borrows its neighbour's.
        vec3& normal = grid[index].normal;
        // The first row looks to the next one and the others to the row before, whose normals are
        // already mended.
        if (normal == vec3()) normal = grid[index < columns ? index + columns : index - columns].normal;
        if (normal == vec3() && index > 0) normal = grid[index - 1].normal;
        if (isHalf && grid[index].position.x < 1e-5f) normal = DirectionOf({0, normal.y, normal.z}, normal);
    }
    FaceOutward(grid);
    Shape shape;
    shape.AddGrid(grid, columns);
    return shape;
}

Shape Extrude(const Outline& outline, float thickness) {
    Outline loop = outline;
    float area = 0;
    // Sums twice the signed area, which is negative for a clockwise outline. Triangulate and
    // SideNormals both count on anticlockwise order.
    for (size_t i = 0; i < loop.size(); ++i) area += Cross(loop[i], loop[(i + 1) % loop.size()]);
    if (area < 0) std::ranges::reverse(loop);

    Shape face{.triangles = Triangulate(loop)};
    for (const vec2& corner : loop) face.points.push_back({{corner, thickness / 2}, {0, 0, 1}});
    // Flipping z turns the front face into the back one, normals included.
    Shape plate = face.Scaled({1, 1, -1}) + face;
    // Closed only after triangulating, so that the walls get their last side without giving
    // Triangulate a doubled corner.
    loop.push_back(loop.front());
    for (size_t side = 0; side + 1 < loop.size(); ++side) {
        const auto normals = SideNormals(loop, side);
        std::vector<SurfacePoint> wall;
        for (const float z : {-thickness / 2, thickness / 2}) {
            for (const int end : {0, 1}) wall.push_back({{loop[side + end], z}, {normals[end], 0}});
        }
        plate.AddGrid(wall, 2);
    }
    return plate;
}

Path Oval(vec3 centre, vec2 size, float squareness, int segments) {
    segments = Segments(segments, 8);
    // A squareness of 2 leaves the values alone and gives an ellipse. At 4 the exponent is 0.5, so
    // the point at 45 degrees moves out from 0.71 to 0.84 of the half size, towards the corner.
    const auto squared = [&](float value) { return std::copysign(std::pow(std::abs(value), 2 / squareness), value); };
    Path oval;
    for (int step = 0; step <= segments; ++step) {
        // The remainder brings the last step back to angle 0, so the final point equals the first
        // exactly.
        const float angle = 2 * Pi * (step % segments) / segments;
        oval.push_back(centre + vec3(vec2(squared(std::cos(angle)), squared(std::sin(angle))) * size / 2.0f, 0));
    }
    return oval;
}

}  // namespace kestrune
