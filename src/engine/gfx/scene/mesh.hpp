#pragma once

#include "base/geometry.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/scene/space.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quendari::gfx {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{}; ///< v runs upwards.
    Rgba8 colour{255, 255, 255, 255};
};

/// The part of a mesh that one material colours. Submeshes follow one another and share no vertices.
struct Submesh {
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
};

/// Triangles in main memory, each seen from the side on which its corners run clockwise.
/// Whatever is added goes into the last submesh; the first one begins by itself.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    /// Returns the index of the new vertex.
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Adds a transformed copy of all of another mesh, or of one of its submeshes. The transform must not mirror.
    void Append(const Mesh& other, const Mat4& transform);
    void Append(const Mesh& other, const Submesh& part, const Mat4& transform);
    /// Adds all of another mesh, as it stands, as one new submesh.
    void AppendAsSubmesh(const Mesh& other);

    /// Drops the triangles that have two corners in one place, as a lathe leaves at its poles and sharp edges.
    void RemoveEmptyTriangles();
    /// Frees the vertices and indices, and keeps the name and the submeshes.
    void DropGeometry();

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] std::span<Vertex> Vertices() { return _vertices; }
    [[nodiscard]] std::span<const Vertex> Vertices() const { return _vertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return _indices; }
    [[nodiscard]] std::span<const Submesh> Submeshes() const { return _submeshes; }
    [[nodiscard]] Bounds MeasureBounds() const;

private:
    Submesh& Current();
    void AppendIndices(const Mesh& other, const Submesh& part);

    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Submesh> _submeshes;
};

} // namespace quendari::gfx
