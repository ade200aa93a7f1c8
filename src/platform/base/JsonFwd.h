#pragma once

#include <nlohmann/json_fwd.hpp>

namespace kestrune {

/// Objects keep their keys in insertion order. Headers that only name the type include this file, not Json.h.
using Json = nlohmann::ordered_json;

}  // namespace kestrune
