/*
 * Keeps a mesh in GL as a vertex array with one vertex and one index buffer. The constructor
 * records the vertex layout once, Fill uploads data, and Draw needs only to bind the array again.
 */
#include "platform/render/GpuMesh.h"

#include <GLES3/gl3.h>

#include "platform/render/Framebuffer.h"

namespace kestrune {

GpuMesh::GpuMesh() {
    struct Attribute {
        int floats;
        size_t offset;
    };
    // The place in this list is the attribute location that shaders must use, from 0 to 5. The
    // fifth entry reads three floats in a row starting at `metallic`.
    static constexpr Attribute Attributes[] = {
        {3, offsetof(Vertex, position)},      {3, offsetof(Vertex, normal)},           {2, offsetof(Vertex, uv)},
        {3, offsetof(Vertex, surface.color)}, {3, offsetof(Vertex, surface.metallic)}, {1, offsetof(Vertex, occlusion)},
    };
    glGenVertexArrays(1, &array_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    for (GLuint location = 0; const auto& [floats, offset] : Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }
}

GpuMesh::~GpuMesh() {
    if (!CanDraw()) return;
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(2, buffers_);
}

void GpuMesh::Fill(const MeshData& data, Use use) {
    const GLenum usage = use == Use::Lasting ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The index buffer binding is part of the vertex array. Without this line the indices would go
    // to the buffer of whichever array was bound.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(Vertex), data.vertices.data(), usage);
    // Indices are 32 bits wide, which must match the type given to glDrawElements.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(GLuint), data.indices.data(), usage);
    indexCount_ = static_cast<int>(data.indices.size());
}

void GpuMesh::Draw() const {
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace kestrune
