/*
 * Estimates how open a point is by marching rays through a grid of solid cells. The constructor
 * sizes the grid around the blockers and then fills it by sampling their triangles; after that it
 * is only read. Openness averages what Travel returns over the directions in front of the point,
 * giving more weight to those near its normal.
 */
#include "content/mesh/Occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrune {
namespace {

using glm::vec3;

constexpr int CellsInReach = 16;
constexpr int MostCellsAcross = 320;
constexpr int Steps = 9;
constexpr float GroundBrightness = 0.55f;

/// Directions spread evenly over a sphere.
const auto Directions = [] {
    constexpr float GoldenAngle = 2.39996f;
    std::array<vec3, 36> directions;
    for (size_t i = 0; i < directions.size(); ++i) {
        const float y = 1 - 2 * (i + 0.5f) / directions.size(), radius = std::sqrt(1 - y * y);
        directions[i] = {radius * std::cos(i * GoldenAngle), y, radius * std::sin(i * GoldenAngle)};
    }
    return directions;
}();

}  // namespace

Occlusion::Occlusion(const std::vector<const Shape*>& blockers, float reach, std::optional<float> ground)
    : reach_(reach), ground_(ground) {
    vec3 low(1e6f), high(-1e6f);
    for (const Shape* shape : blockers) {
        for (const SurfacePoint& point : shape->points) {
            low = glm::min(low, point.position);
            high = glm::max(high, point.position);
        }
    }
    const vec3 extent = glm::max(high - low, 0.0f);
    // The coarser of two sizes wins: a reach of 0.25 asks for cells of about 0.016, but an extent
    // of 10 raises that to 10 / 320 = 0.031, which bounds the memory.
    cellSize_ = std::max(reach / CellsInReach, std::max({extent.x, extent.y, extent.z}) / MostCellsAcross);
    corner_ = low - cellSize_;
    // Leaves a spare cell at either end: an extent of 16 cells runs from 1 to 17 in a grid of 19.
    size_ = glm::ivec3(extent / cellSize_) + 3;
    cells_.resize(size_.x * size_.y * size_.z);
    for (const Shape* shape : blockers) Fill(*shape);
}

void Occlusion::Fill(const Shape& shape) {
    for (const glm::uvec3& triangle : shape.triangles) {
        const auto inCells = [&](int corner) {
            return (shape.points[triangle[corner]].position - corner_) / cellSize_;
        };
        const vec3 a = inCells(0), ab = inCells(1) - a, ac = inCells(2) - a;
        // An edge of 10 cells gets 14 rows, about 0.71 of a cell apart, so the samples leave no
        // cell-wide gap along it.
        const int rows = static_cast<int>(glm::length(ab) * 1.3f) + 1;
        const int columns = static_cast<int>(glm::length(ac) * 1.3f) + 1;
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column * rows <= columns * (rows - row); ++column) {
                const glm::ivec3 cell(a + ab * (1.0f * row / rows) + ac * (1.0f * column / columns));
                cells_[(cell.z * size_.y + cell.y) * size_.x + cell.x] = 1;
            }
        }
    }
}

float Occlusion::Travel(vec3 start, vec3 direction) const {
    const vec3 origin = (start - corner_) / cellSize_, step = direction * (reach_ / cellSize_);
    for (int i = 0; i < Steps; ++i) {
        // Steps lengthen with distance, where a miss matters less.
        const float t = i * (i + 8.0f) / (Steps * (Steps + 8.0f));
        if (ground_ && start.y + direction.y * reach_ * t < *ground_) return std::lerp(GroundBrightness, 1.0f, t);
        // Adding 1 before truncating and taking it off afterwards turns -0.5 into -1 instead of 0.
        // As an unsigned number that is huge, so one comparison catches both ends.
        const glm::uvec3 cell(glm::ivec3(origin + step * t + 1.0f) - 1);
        // A ray outside the grid goes on, since it may still enter.
        if (cell.x >= unsigned(size_.x) || cell.y >= unsigned(size_.y) || cell.z >= unsigned(size_.z)) continue;
        if (cells_[(cell.z * size_.y + cell.y) * size_.x + cell.x]) return t * t;
    }
    return 1;
}

float Occlusion::Openness(const SurfacePoint& point) const {
    // Starts nearly two cells off the surface, to clear the cells that the surface itself filled.
    const vec3 start = point.position + point.normal * (cellSize_ * 1.9f);
    float open = 0, total = 1e-6f;
    for (const vec3& direction : Directions) {
        const float weight = glm::dot(direction, point.normal) - 0.1f;
        if (weight <= 0) continue;
        open += weight * Travel(start, direction);
        total += weight;
    }
    return open / total;
}

}  // namespace kestrune
