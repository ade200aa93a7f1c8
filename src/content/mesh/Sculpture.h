#pragma once

#include <functional>

#include "content/mesh/Shape.h"
#include "content/mesh/Surfaces.h"

namespace kestrune {

class Occlusion;

/// Shapes with their surfaces, which become one mesh.
struct Sculpture {
    struct Piece {
        Shape shape;
        Surface surface;
    };
    /// Gives a point its texture coordinates.
    using Projection = std::function<Vec2(const SurfacePoint&)>;

    std::vector<Piece> pieces;

    void Add(Shape shape, const Surface& surface = Surfaces::Plain);
    void Add(const Sculpture& other, const glm::mat4& placement = glm::mat4(1));
    /// A copy with `change` applied to every shape, such as `&Shape::BothSides`.
    Sculpture Each(const std::function<Shape(const Shape&)>& change) const;
    std::vector<const Shape*> Shapes() const;

    /// The mesh, shaded by `occlusion` if there is one.
    MeshData Bake(const Occlusion* occlusion, const Projection& projection = {}) const;
    /// The mesh, shading itself as far as `reach` metres and standing on `ground`, if given.
    MeshData BakeAlone(float reach = 0.25f, std::optional<float> ground = {}) const;
};

/// A self-shaded mesh that `sculpt` makes when it is first drawn, in the detail of that quality level. A `reach` of 0
/// leaves it unshaded.
MeshRef SculptedMesh(std::string name, std::function<Sculpture()> sculpt, float reach = 0.25f);

}  // namespace kestrune
