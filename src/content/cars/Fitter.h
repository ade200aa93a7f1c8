#pragma once

#include "content/cars/Workshop.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Object.h"

namespace kestrune::Cars {

/// Builds the objects of one of a body's models from places given in drawing space.
class Fitter {
public:
    /// How the game places the model on the car.
    enum class Facing { Forward, Turned };

    Fitter(Object& root, const BodySpec& body, std::string name, Facing facing);

    Object& root;
    const BodySpec& body;

    const std::string& Name() const { return name_; }

    /// For a model that the game creates at an anchor rather than at the car's origin. Call it first.
    void StandAt(Vec3 anchor);

    /// Adds a child with a renderer for each finish. `piece` tells apart several calls for one model.
    std::vector<Object*> AddMeshes(const std::vector<Finish>& finishes, Shaper shaper,
                                   std::string_view piece = "") const;

    /// Adds an empty object whose +z points along `direction`, by default to the nose. `parent` must lie at the root.
    Object& AddAnchor(Object& parent, std::string name, Vec3 position, Vec3 direction = {0, 0, -1}) const;

    /// Adds a text that is read from the side that its `place` faces.
    Text3D& AddText(Object& parent, std::string name, const SurfacePoint& place, const Lettering& lettering) const;

private:
    std::string name_;
    Pose carInModel_;
};

/// One of the models in a body's folder.
struct Recipe {
    Fitter::Facing facing;
    std::function<void(Fitter&)> build;
};

using Recipes = std::map<std::string, Recipe, std::less<>>;

/// The recipe of a model that is nothing but meshes.
Recipe MeshRecipe(Fitter::Facing facing, std::vector<Finish> finishes, Shaper shaper);

}  // namespace kestrune::Cars
