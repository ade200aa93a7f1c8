#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace kestrune {

/// How a surface answers light. Vertices carry one, so that a single mesh can mix chrome, rubber and lamps.
struct Surface {
    Vec3 color{1};           ///< linear light; see `Linear`
    float metallic = 0;      ///< 0..1
    float roughness = 0.5f;  ///< 0 is a mirror, 1 is chalk
    float emission = 0;      ///< multiples of `color` that it gives off by itself
};

/// The linear light of a colour as it appears on screen.
Vec3 Linear(Color color);
Vec3 Linear(std::uint32_t rrggbb);

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;  ///< from the texture's bottom left
    Surface surface;
    float occlusion = 1;  ///< the share of the sky that it sees: 1 in the open, 0 buried
};

/// A box along the axes. It starts out empty.
struct Bounds {
    Vec3 low{1e30f};
    Vec3 high{-1e30f};

    void Include(Vec3 point) { low = glm::min(low, point), high = glm::max(high, point); }
    bool Empty() const { return low.x > high.x; }
    Vec3 Center() const { return (low + high) * 0.5f; }
    Vec3 Size() const { return high - low; }
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to: clockwise, seen from there.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds the quad with these corners, in clockwise order seen from its front.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Append(const MeshData& other);
    /// Gives each vertex the mean normal of its triangles.
    void RecomputeNormals();
    Bounds Extent() const;
};

class GpuMesh;

/// Geometry that renderers share. It is made when first drawn, once for each quality level that is asked for.
class Mesh {
public:
    static constexpr int QualityLevels = 3;
    using Maker = std::function<MeshData(int quality)>;

    Mesh(std::string name, Maker maker);
    /// Ready-made geometry, the same at every level.
    Mesh(std::string name, MeshData data);
    ~Mesh();

    const std::string& Name() const { return name_; }
    const MeshData& Data(int quality) const;
    const Bounds& Extent(int quality) const;
    /// Needs a GL context.
    const GpuMesh& OnGpu(int quality) const;

private:
    struct Level;
    Level& LevelFor(int quality) const;

    std::string name_;
    Maker maker_;
    mutable std::array<std::unique_ptr<Level>, QualityLevels> levels_;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace kestrune
