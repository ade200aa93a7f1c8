#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Resources.h"

namespace kestrune {

/// Logs the path, the first time only.
void NoteMissingResource(std::string_view path);

/// A car does without a model, material or sound that is missing: the result is then null.
template <class T>
std::shared_ptr<T> LoadForCar(std::string_view path) {
    std::shared_ptr<T> resource = Resources::TryLoad<T>(path);
    if (!resource) NoteMissingResource(path);
    return resource;
}

}  // namespace kestrune
