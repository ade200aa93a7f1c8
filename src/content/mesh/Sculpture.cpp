/*
 * Gathers shapes with their surfaces and flattens them into one vertex and index list. Shapes
 * carry no reliable winding, so baking derives it from their normals. Self-shading first builds an
 * occlusion grid from all the pieces and then asks it about each point.
 */
#include "content/mesh/Sculpture.h"

#include "content/mesh/Detail.h"
#include "content/mesh/Occlusion.h"

namespace kestrune {
namespace {

/// Adds the triangles that have an area, each wound to face the way that its normals do.
void AddTriangles(const Shape& shape, unsigned firstVertex, std::vector<std::uint32_t>& indices) {
    for (glm::uvec3 triangle : shape.triangles) {
        const SurfacePoint &a = shape.points[triangle.x], &b = shape.points[triangle.y], &c = shape.points[triangle.z];
        const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(front, front) < 1e-17f) continue;
        if (glm::dot(front, a.normal + b.normal + c.normal) < 0) std::swap(triangle.y, triangle.z);
        triangle += firstVertex;
        indices.insert(indices.end(), {triangle.x, triangle.y, triangle.z});
    }
}

}  // namespace

void Sculpture::Add(Shape shape, const Surface& surface) {
    // Shapes without triangles are dropped here, so the other Add and Each never store an empty
    // piece.
    if (!shape.IsEmpty()) pieces.push_back({std::move(shape), surface});
}

void Sculpture::Add(const Sculpture& other, const glm::mat4& placement) {
    // Under the identity the shapes are copied as they are, which spares them the matrix work and
    // its rounding.
    const bool inPlace = placement == glm::mat4(1);
    for (const auto& [shape, surface] : other.pieces) Add(inPlace ? shape : shape.Transformed(placement), surface);
}

Sculpture Sculpture::Each(const std::function<Shape(const Shape&)>& change) const {
    Sculpture changed;
    for (const auto& [shape, surface] : pieces) changed.Add(change(shape), surface);
    return changed;
}

// The pointers lead into `pieces` and hold only until that vector changes.
std::vector<const Shape*> Sculpture::Shapes() const {
    std::vector<const Shape*> shapes;
    for (const Piece& piece : pieces) shapes.push_back(&piece.shape);
    return shapes;
}

MeshData Sculpture::Bake(const Occlusion* occlusion, const Projection& projection) const {
    MeshData mesh;
    for (const auto& [shape, surface] : pieces) {
        // Must come before the vertices are added: the current vertex count is the index that this
        // shape's first point will get.
        AddTriangles(shape, static_cast<unsigned>(mesh.vertices.size()), mesh.indices);
        for (const SurfacePoint& point : shape.points) {
            mesh.vertices.push_back({.position = point.position,
                                     .normal = DirectionOf(point.normal, {0, 1, 0}),
                                     .uv = projection ? projection(point) : Vec2(),
                                     .surface = surface,
                                     .occlusion = occlusion ? occlusion->Openness(point) : 1});
        }
    }
    return mesh;
}

MeshData Sculpture::BakeAlone(float reach, std::optional<float> ground) const {
    // A reach of 0 must not get to the occlusion grid, whose cell size is derived from it and used
    // as a divisor.
    if (reach <= 0) return Bake(nullptr);
    const Occlusion occlusion(Shapes(), reach, ground);
    return Bake(&occlusion);
}

MeshRef SculptedMesh(std::string name, std::function<Sculpture()> sculpt, float reach) {
    return std::make_shared<Mesh>(std::move(name), [sculpt = std::move(sculpt), reach](int quality) {
        // Has to be alive while `sculpt` runs, because the shapes read the detail factor as they
        // are built.
        const DetailScope detail(quality);
        return sculpt().BakeAlone(reach);
    });
}

}  // namespace kestrune
