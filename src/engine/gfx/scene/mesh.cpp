/*
 * Assembles indexed triangles in main memory, as consecutive submeshes that each own a range of
 * vertices and a range of indices. Indices count from the start of the whole mesh, so every copy
 * from another mesh passes through AppendIndices, which shifts them to where the vertices will
 * land. That has to happen before the vertices themselves are added.
 */
#include "engine/gfx/scene/mesh.hpp"

#include <glm/gtc/matrix_inverse.hpp>

#include <utility>

namespace quendari::gfx {

Submesh& Mesh::Current() {
    if (_submeshes.empty()) _submeshes.emplace_back();
    return _submeshes.back();
}

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    ++Current().vertexCount;
    _vertices.push_back(vertex);
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Current().indexCount += 3;
    _indices.insert(_indices.end(), {a, b, c});
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    for (const Submesh& part : other._submeshes) Append(other, part, transform);
}

void Mesh::AppendAsSubmesh(const Mesh& other) {
    // A new submesh starts at the present ends of both arrays. It is added even when the other
    // mesh is empty, so submeshes stay in step with a list of materials.
    _submeshes.push_back({.firstVertex = static_cast<std::uint32_t>(_vertices.size()),
                          .firstIndex = static_cast<std::uint32_t>(_indices.size())});
    AppendIndices(other, {0, static_cast<std::uint32_t>(other._vertices.size()), 0,
                          static_cast<std::uint32_t>(other._indices.size())});
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

/// For vertices that are added next.
void Mesh::AppendIndices(const Mesh& other, const Submesh& part) {
    Submesh& current = Current();
    current.vertexCount += part.vertexCount;
    current.indexCount += part.indexCount;

    // Index 6 of a part whose vertices start at 4, copied into a mesh of 10 vertices, becomes 6 -
    // 4 + 10 = 12.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (std::uint32_t index : other.Indices().subspan(part.firstIndex, part.indexCount))
        _indices.push_back(index - part.firstVertex + base);
}

void Mesh::Append(const Mesh& other, const Submesh& part, const Mat4& transform) {
    AppendIndices(other, part);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling. It
    // needs a transform that can be inverted, so no axis may be scaled to 0.
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3{transform});
    for (Vertex vertex : other.Vertices().subspan(part.firstVertex, part.vertexCount)) {
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = Normalised(turnNormal * vertex.normal);
        _vertices.push_back(vertex);
    }
}

void Mesh::DropGeometry() {
    // Assigning {} would keep the capacity.
    std::vector<Vertex>().swap(_vertices);
    std::vector<std::uint32_t>().swap(_indices);
}

// Compacts the indices in place. `kept` never overtakes `next`, so nothing is overwritten before
// it is read. Vertices stay, even those that no triangle uses any more.
void Mesh::RemoveEmptyTriangles() {
    std::uint32_t kept = 0;
    for (Submesh& part : _submeshes) {
        const std::uint32_t end = part.firstIndex + part.indexCount;
        // Reads the old start and stores the new one in a single step. If the first of two
        // submeshes shrinks from 6 indices to 3, the second now starts at 3 but is still read from
        // 6.
        for (std::uint32_t next = std::exchange(part.firstIndex, kept); next < end; next += 3) {
            const auto corner = [&](int i) { return _vertices[_indices[next + i]].position; };
            if (corner(0) == corner(1) || corner(1) == corner(2) || corner(2) == corner(0)) continue;
            for (int i = 0; i < 3; ++i) _indices[kept++] = _indices[next + i];
        }
        part.indexCount = kept - part.firstIndex;
    }
    _indices.resize(kept);
}

Bounds Mesh::MeasureBounds() const {
    if (_vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    Bounds bounds{_vertices[0].position, _vertices[0].position};
    for (const Vertex& vertex : _vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

} // namespace quendari::gfx
