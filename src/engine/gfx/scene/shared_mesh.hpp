#pragma once

#include "engine/gfx/gl_object.hpp"
#include "engine/gfx/scene/mesh.hpp"

#include <memory>

namespace quendari::gfx {

/// A finished mesh that nodes can show. It needs no GL context until it is drawn, and outlives a lost one.
class SharedMesh {
public:
    /// Where the shaders find each part of a vertex.
    enum Attribute : unsigned { Position, Normal, Uv, VertexColour, SubmeshNumber, AttributeCount };

    explicit SharedMesh(Mesh mesh);

    /// Its vertices and indices are there until it is first drawn, and after that only while copies are kept for a lost
    /// context; its name and submeshes stay.
    [[nodiscard]] const Mesh& Source() const { return _mesh; }
    [[nodiscard]] bool HasTriangles() const { return _hasTriangles; }
    /// The length of the diagonal of its bounds.
    [[nodiscard]] float Extent() const { return _extent; }

    /// Binds its vertex array, uploading it first if need be.
    void Bind();

private:
    void Upload();

    Mesh _mesh;
    float _extent;
    bool _hasTriangles;
    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GpuBuffer _vertices{GpuBuffer::Role::Vertices};
    GpuBuffer _submeshNumbers{GpuBuffer::Role::Vertices};
    GpuBuffer _indices{GpuBuffer::Role::Indices};
};

using MeshPtr = std::shared_ptr<SharedMesh>;

[[nodiscard]] MeshPtr Share(Mesh mesh);

} // namespace quendari::gfx
