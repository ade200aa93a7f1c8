/*
 * One factor for the whole program holds the current fineness; scopes swap it in turn and must end
 * in reverse order.
 */
#include "content/mesh/Detail.h"

#include <array>
#include <utility>

namespace kestrune {
namespace {

constexpr std::array FactorOfQuality = {0.34f, 0.62f, 1.0f};
float factor = 1;

}  // namespace

DetailScope::DetailScope(int quality) : outer_(std::exchange(factor, FactorOfQuality.at(quality))) {}
DetailScope::~DetailScope() { factor = outer_; }

float DetailFactor() { return factor; }

}  // namespace kestrune
