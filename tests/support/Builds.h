#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "carbuild/Field.h"

namespace kestrune {

using Digits = std::initializer_list<std::pair<Field, int>>;

/// `digits` with each field set to its value: a build, a paint or an inventory of the case at hand.
template <typename Values = Digits>
std::string WithDigits(std::string digits, const Values& values) {
    for (const auto& [field, value] : values) field.Write(digits, value);
    return digits;
}

}  // namespace kestrune
