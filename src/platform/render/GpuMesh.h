#pragma once

#include "platform/render/Mesh.h"

namespace kestrune {

/// Triangles in GL buffers, laid out as mesh.glsl reads them.
class GpuMesh {
public:
    enum class Use { Lasting, OneFrame };

    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void Fill(const MeshData& data, Use use);
    void Draw() const;

private:
    unsigned array_ = 0;
    unsigned buffers_[2] = {};  ///< vertices and indices
    int indexCount_ = 0;
};

}  // namespace kestrune
