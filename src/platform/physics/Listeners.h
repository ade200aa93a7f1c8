#pragma once

#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Object.h"

namespace kestrune {

/// Calls `visit(listener)` for each running component of `object` that inherits `Listener`.
template <class Listener, class Visit>
void Tell(const Object& object, Visit visit) {
    for (Component* component : std::vector(object.Components())) {
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener && component->Ready()) Shielded(component->ClassName(), [&] { visit(*listener); });
    }
}

}  // namespace kestrune
