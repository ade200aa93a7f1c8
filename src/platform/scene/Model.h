#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace kestrune {

/// A resource from which trees of objects are made: a car body, a part, a place, an effect.
struct Model {
    /// Fills a fresh root that stands at the origin, unturned, and is named after the last piece of the path.
    std::function<void(Object& root)> build;
};

/// Makes a copy of the model at `path`, at a world pose. `prepare` runs before any of its components wakes.
/// A missing model gives an empty handle and is logged once as a defect; check optional ones with `HasModel`.
Handle<Object> Instantiate(std::string_view path, const Pose& pose = {},
                           const std::function<void(Object&)>& prepare = {});

bool HasModel(std::string_view path);

/// How the app puts the game's components on content's models: `equip` runs on each new copy whose path begins with
/// `prefix`, before it wakes.
void EquipModels(std::string prefix, std::function<void(Object& root, std::string_view path)> equip);

}  // namespace kestrune
