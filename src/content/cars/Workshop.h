#pragma once

#include "content/cars/body/Coachwork.h"
#include "platform/render/Material.h"

// Turns shapes into meshes when they are first drawn, and keeps those of the cars shown and of the last few bodies.
namespace kestrune::Cars {

/// Shapes a model in drawing space.
using Shaper = std::function<Assembly(const Coachwork&)>;

/// The meshes of the model `name` of a body, in car space: one for each of `finishes`. Whatever else `shaper` makes
/// only casts shade.
std::vector<MeshRef> MeshesOf(const BodySpec& body, const std::string& name, const std::vector<Finish>& finishes,
                              Shaper shaper);

/// How a finish appears in a model.
struct FinishLook {
    const char* objectName;
    const char* tag;
    Material material;
};

const FinishLook& LookOf(Finish finish);

}  // namespace kestrune::Cars
