/*
 * Measures what the mesh kit builds and compares it with geometry worked out by hand. Shapes are
 * baked to triangles, whose areas and signed volumes are summed; cuts, curves and occlusion are
 * probed directly.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "content/mesh/Curve.h"
#include "content/mesh/Cut.h"
#include "content/mesh/Occlusion.h"
#include "content/mesh/Sculpture.h"
#include "content/mesh/Solids.h"

namespace kestrune {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// The area of a shape's mesh and the volume that it encloses, which is negative where triangles face inwards.
std::pair<float, float> AreaAndVolume(const Shape& shape) {
    Sculpture sculpture;
    sculpture.Add(shape);
    const MeshData mesh = sculpture.Bake(nullptr);
    float area = 0, volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int which) { return mesh.vertices[mesh.indices[i + which]].position; };
        const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        area += glm::length(front) / 2;
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // surface the parts outside cancel out, so the sum doesn't depend on where the shape lies.
        volume += glm::dot(corner(0), front) / 6;
    }
    return {area, volume};
}

TEST(MeshKit, SolidsAreClosedAndFaceOutwards) {
    const std::vector<std::pair<Shape, float>> solids = {
        {Box({1, 2, 3}, {1, 2, 3}, 0.05f), 6},
        {Box({1, 0, 0}, Vec3(1)).BothSides(), 2},
        {Cylinder({0, 1, 0}, {0, 3, 0}, 0.5f, 48), Pi / 2},
        {Ellipsoid({}, Vec3(2), 48), 4 * Pi / 3},
        {Tube({{0, 0, 0}, {2, 0, 0}}, 0.5f, {.sides = 48}), Pi / 2},
        {Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 0.5f), 1.5f}};
    // The L-shaped outline, for example, has area 3 and depth 0.5, so 1.5. The 3 % allow for flat
    // facets and rounded edges.
    for (const auto& [shape, volume] : solids) EXPECT_NEAR(AreaAndVolume(shape).second, volume, volume * 0.03f);
}

TEST(MeshKit, ACutPartsASurfaceWithoutLosingAny) {
    std::vector<Path> rows(21);
    for (int row = 0; row <= 20; ++row) {
        for (int column = 0; column <= 20; ++column) rows[row].emplace_back(column * 0.05f + 1, row * 0.05f, 0);
    }
    Shape sheet = Loft(rows);
    // Negative inside a circle of radius 0.3, which is the part cut out. The sheet keeps the rest,
    // so both areas still add up to 1.
    const Cut cut = CutOut(sheet, [](Vec3 p) { return glm::distance(p, Vec3(1.5f, 0.5f, 0)) - 0.3f; });
    EXPECT_NEAR(AreaAndVolume(cut.piece).first, Pi * 0.09f, 0.003f);
    EXPECT_NEAR(AreaAndVolume(cut.piece + sheet).first, 1, 1e-3f);
    EXPECT_NEAR(AreaAndVolume(cut.Wall({0, 0, 1})).first, 2 * Pi * 0.3f, 0.02f);
    EXPECT_FALSE(sheet.Hit({1.5f, 0.5f, -1}, {0, 0, 1}));
    EXPECT_TRUE(sheet.Hit({1.1f, 0.1f, -1}, {0, 0, 1}));
}

TEST(MeshKit, ACurveMeetsItsKeysAndNeverOvershoots) {
    const Curve curve{{{0, 0}, {1, 1}, {1.2f, 1}, {3, 0.5f}}};
    for (const Vec2& key : curve.keys) EXPECT_FLOAT_EQ(curve(key.x), key.y);
    // Runs past the keys at both ends, 0 and 3, to cover the curve outside them too.
    for (float x = -1; x < 4; x += 0.01f) EXPECT_LE(curve(x), 1.0001f);
}

TEST(MeshKit, ARoofShadesWhatIsUnderIt) {
    const Shape roof = Box({0, 0.15f, 0}, {2, 0.02f, 2});
    const Occlusion occlusion({&roof}, 0.45f, {});
    EXPECT_LT(occlusion.Openness({{0, 0, 0}, {0, 1, 0}}), 0.4f);
    // The roof's top face is at 0.15 + 0.01 = 0.16, so this point lies on it under open sky.
    EXPECT_GT(occlusion.Openness({{0, 0.16f, 0}, {0, 1, 0}}), 0.99f);
}

}  // namespace
}  // namespace kestrune
