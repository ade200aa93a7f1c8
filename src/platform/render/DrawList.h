#pragma once

#include <deque>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace kestrune {

/// A point of view.
struct View {
    Pose eye;
    Mat4 projection{1};
    bool fog = true;
    bool flares = true;

    Mat4 ViewProjection() const;
};

/// Everything that one picture shows, gathered from the drawables. It points at their meshes and materials.
class DrawList {
public:
    struct Item {
        const Material* material;
        const Mesh* mesh;       ///< or
        const MeshData* loose;  ///< geometry of this frame only, in world space
        Mat4 matrix{1};
        Vec3 center;  ///< of a box around it, in world space
        Vec3 halfSize;
    };
    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range;
    };

    DrawList(const View& view, int quality) : view(view), quality(quality) {}

    /// Leaves the mesh out unless its distance from the camera is between the two.
    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix, float nearest = 0, float furthest = 1e30f);
    /// This frame's geometry in that material, to add to.
    MeshData& Loose(const Material& material);
    /// Adds a quad that faces the camera, around `look.position`, turned by `degrees` and showing the part `uv`.
    void AddSprite(const Material& material, const Vertex& look, Vec2 radii, float degrees = 0, Rect uv = {0, 0, 1, 1});

    View view;
    int quality;
    std::vector<Item> items;
    std::vector<Lamp> lamps;
    std::vector<float> keyLights;

private:
    std::deque<std::pair<const Material*, MeshData>> loose_;
};

}  // namespace kestrune
