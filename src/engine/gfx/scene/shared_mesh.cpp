/*
 * Holds a mesh in main memory until its first Bind, then uploads it into a vertex array that later
 * calls merely bind. A newly created vertex array is the sign that everything must be uploaded,
 * the first time or after a lost context.
 */
#include "engine/gfx/scene/shared_mesh.hpp"

#include <GLES3/gl3.h>

#include <cstddef>

namespace quendari::gfx {
namespace {

float Diagonal(const Bounds& bounds) {
    return glm::distance(bounds.min, bounds.max);
}

// Records the vertex buffer bound at this moment, so each upload must come just before its own
// calls. Types other than float are normalised: a byte of 255 reads as 1.0.
void Describe(unsigned attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, static_cast<GLboolean>(type != GL_FLOAT),
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

/// Each vertex carries the number of its submesh, so that one draw call can use many materials.
std::vector<float> SubmeshNumbers(const Mesh& mesh) {
    std::vector<float> numbers;
    numbers.reserve(mesh.Vertices().size());
    // Submeshes of 3 and 2 vertices give 0 0 0 1 1, which relies on the vertices lying in submesh
    // order.
    for (float number = 0; const Submesh& part : mesh.Submeshes())
        numbers.insert(numbers.end(), part.vertexCount, number++);
    return numbers;
}

} // namespace

SharedMesh::SharedMesh(Mesh mesh) : _mesh(std::move(mesh)), _extent(Diagonal(_mesh.MeasureBounds())) {
    _mesh.RemoveEmptyTriangles();
    // Remembered here because the indices may be dropped after the upload.
    _hasTriangles = !_mesh.Indices().empty();
}

void SharedMesh::Bind() {
    const bool isNew = _vertexArray.Create();
    glBindVertexArray(_vertexArray.Name());
    if (isNew) Upload();
}

void SharedMesh::Upload() {
    _vertices.Upload(std::as_bytes(_mesh.Vertices()));
    Describe(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Describe(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Describe(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(VertexColour, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));

    const std::vector<float> numbers = SubmeshNumbers(_mesh);
    _submeshNumbers.Upload(std::as_bytes(std::span{numbers}));
    Describe(SubmeshNumber, 1, GL_FLOAT, sizeof(float), 0);

    // The vertex array also records the index buffer, so it must still be bound here.
    _indices.Upload(std::as_bytes(_mesh.Indices()));
    if (!KeepsCopiesForLostContext()) _mesh.DropGeometry();
}

MeshPtr Share(Mesh mesh) {
    return std::make_shared<SharedMesh>(std::move(mesh));
}

} // namespace quendari::gfx
