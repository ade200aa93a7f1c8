#pragma once

#include <limits>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace kestrune {

/// Shows a mesh at its object's pose. Disable it to hide the mesh. `GetAllBelow<Renderer>()` walks the active ones.
class Renderer : public Drawable {
public:
    explicit Renderer(MeshRef mesh = {}, Material material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshRef mesh;
    Material material;  ///< its own copy: `renderer.material = *Resources::Load<Material>(path)`
    /// It is shown only from `nearest` to `furthest` metres from the camera; both are halved at the lowest quality.
    float nearest = 0;
    float furthest = std::numeric_limits<float>::infinity();

    void Submit(DrawList& list) const override;
};

}  // namespace kestrune
