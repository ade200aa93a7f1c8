#pragma once

#include <cstdint>

/// The game's one source of chance. Drawing and sound must not use it, or they would change a seeded run.
namespace kestrune::Random {

void Seed(uint64_t seed);

/// From `low` up to but excluding `high`; `low` when the range is empty.
int Int(int low, int high);

/// Between the two bounds.
float Float(float low, float high);

}  // namespace kestrune::Random
