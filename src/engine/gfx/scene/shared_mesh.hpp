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

    [[nodiscard]] const Mesh& Source() const { return _mesh; }
    /// The length of the diagonal of its bounds.
    [[nodiscard]] float Extent() const { return _extent; }

    /// Binds its vertex array, uploading it first if need be.
    void Bind();

private:
    void Upload();

    Mesh _mesh;
    float _extent;
    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GpuBuffer _vertices{GpuBuffer::Role::Vertices};
    GpuBuffer _submeshNumbers{GpuBuffer::Role::Vertices};
    GpuBuffer _indices{GpuBuffer::Role::Indices};
};

using MeshPtr = std::shared_ptr<SharedMesh>;

[[nodiscard]] MeshPtr Share(Mesh mesh);

} // namespace quendari::gfx
