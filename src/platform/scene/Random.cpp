/*
 * Draws from one shared generator, so each draw shifts the sequence for later callers.
 */
#include "platform/scene/Random.h"

#include <random>

namespace kestrune::Random {
namespace {

std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) { generator.seed(seed); }

// The distribution includes both its ends, hence high - 1: Int(0, 3) gives 0, 1 or 2.
int Int(int low, int high) { return high <= low ? low : std::uniform_int_distribution(low, high - 1)(generator); }

float Float(float low, float high) { return low + (high - low) * std::uniform_real_distribution<float>()(generator); }

}  // namespace kestrune::Random
