/*
 * Builds and edits triangle lists, and makes a Mesh's geometry when it is first asked for. Data,
 * Extent and OnGpu all go through LevelFor, which fills one cache slot for each quality level; the
 * upload to GL waits until OnGpu is first called for that level. The cache is mutable, so these
 * const calls can still do that work.
 */
#include "platform/render/Mesh.h"

#include <optional>

#include "platform/render/GpuMesh.h"

namespace kestrune {

// Negative parts are cut to 0, as a fractional power of them is NaN. Alpha is dropped.
Vec3 Linear(Color color) { return glm::pow(glm::max(Vec3(color.r, color.g, color.b), 0.f), Vec3(2.2f)); }
Vec3 Linear(std::uint32_t rrggbb) { return Linear(Color::Hex(rrggbb)); }

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Splits the quad along a-c; with 4 vertices already present the indices are 4, 5, 6, 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::Append(const MeshData& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

void MeshData::RecomputeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
}

Bounds MeshData::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

struct Mesh::Level {
    MeshData data;
    Bounds extent;
    std::optional<GpuMesh> onGpu;
};

Mesh::Mesh(std::string name, Maker maker) : name_(std::move(name)), maker_(std::move(maker)) {}

Mesh::Mesh(std::string name, MeshData data) : name_(std::move(name)) {
    levels_[0] = std::make_unique<Level>();
    // Measured before the move below empties data.
    levels_[0]->extent = data.Extent();
    levels_[0]->data = std::move(data);
}

// Defined here because Level is incomplete in the header.
Mesh::~Mesh() = default;

Mesh::Level& Mesh::LevelFor(int quality) const {
    // Ready-made geometry has no maker and lives in slot 0, whatever the quality.
    quality = maker_ ? std::clamp(quality, 0, QualityLevels - 1) : 0;
    std::unique_ptr<Level>& level = levels_[quality];
    if (!level) {
        // It exists before the maker runs, so one that throws leaves an empty mesh and is not tried on every frame.
        level = std::make_unique<Level>();
        level->data = maker_(quality);
        level->extent = level->data.Extent();
    }
    return *level;
}

const MeshData& Mesh::Data(int quality) const { return LevelFor(quality).data; }
const Bounds& Mesh::Extent(int quality) const { return LevelFor(quality).extent; }

const GpuMesh& Mesh::OnGpu(int quality) const {
    Level& level = LevelFor(quality);
    if (!level.onGpu) level.onGpu.emplace().Fill(level.data, GpuMesh::Use::Lasting);
    return *level.onGpu;
}

}  // namespace kestrune
