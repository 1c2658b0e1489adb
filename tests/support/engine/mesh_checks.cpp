/*
 * Checks positions and triangle meshes for tests. The mesh checks walk the index list in threes
 * through Corners, so its length must be a multiple of three.
 */
#include "support/engine/mesh_checks.hpp"

#include <array>

namespace quendari {
namespace {

std::array<gfx::Vertex, 3> Corners(const gfx::Mesh& mesh, std::size_t firstIndex) {
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[firstIndex + i]]; };
    return {corner(0), corner(1), corner(2)};
}

} // namespace

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

testing::AssertionResult IsWoundLikeItsNormals(const gfx::Mesh& mesh) {
    constexpr float Sliver = 1e-8f;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto [a, b, c] = Corners(mesh, i);
        const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product points to the side from which the corners run counterclockwise. A
        // triangle without area gives 0 and passes, while the negated comparison makes NaN fail.
        if (!(glm::dot(front, a.normal + b.normal + c.normal) > -Sliver))
            return testing::AssertionFailure() << "triangle " << i / 3 << " of " << mesh.Name() << " is turned over";
    }
    return testing::AssertionSuccess();
}

double EnclosedVolume(const gfx::Mesh& mesh) {
    double volume = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto [a, b, c] = Corners(mesh, i);
        // Adds the signed volume of the tetrahedron between the triangle and the origin; corners
        // at 1 on each axis give 1/6. The sum is the enclosed volume only for a closed mesh, and
        // is negative when it is wound inwards.
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
    }
    return volume;
}

} // namespace quendari
