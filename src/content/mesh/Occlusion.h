#pragma once

#include "content/mesh/Shape.h"

namespace kestrune {

/// Tells how much of the sky a point sees among some shapes, which it holds as a coarse grid of solid cells.
class Occlusion {
public:
    /// `reach` is how far, in metres, a thing darkens its surroundings. `ground` is the height of a floor, if any.
    Occlusion(const std::vector<const Shape*>& blockers, float reach, std::optional<float> ground);

    /// 1 in the open, towards 0 in a crevice.
    float Openness(const SurfacePoint& point) const;

private:
    void Fill(const Shape& shape);
    float Travel(glm::vec3 start, glm::vec3 direction) const;

    float reach_;
    std::optional<float> ground_;
    float cellSize_;
    glm::vec3 corner_;
    glm::ivec3 size_;
    std::vector<uint8_t> cells_;
};

}  // namespace kestrune
