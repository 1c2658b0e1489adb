#pragma once

#include "engine/gfx/scene/material.hpp"
#include "engine/gfx/scene/mesh.hpp"

/// The shapes and materials that every 3D object is made of. Each maker returns a new value for the caller to keep;
/// gfx::Share makes a mesh ready for nodes to show.
namespace quendari::StageKit {

/// A point of an outline that is turned about the y axis.
struct ProfilePoint {
    double radius;
    double height;
};
using Profile = std::vector<ProfilePoint>;

/// Adds flat-shaded faces to one mesh.
class MeshBuilder {
public:
    static constexpr Rect WholeTexture{0, 0, 1, 1};

    /// A rectangle that reaches `halfU` to either side and `halfV` along `up`.
    MeshBuilder& Face(Vec3 centre, Vec3 normal, Vec3 up, float halfU, float halfV, Rect uvRect = WholeTexture);
    /// The corners of these three run clockwise, as seen from outside.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    MeshBuilder& Tri(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Polygon(std::span<const Vec3> corners);

    MeshBuilder& AddWalls(Vec3 bottomCentre, Vec3 size);
    MeshBuilder& AddBox(Vec3 bottomCentre, Vec3 size);
    /// A roof with its ridge along x and no underside.
    MeshBuilder& AddOpenGable(Vec3 baseCentre, Vec3 size);
    MeshBuilder& AddGable(Vec3 baseCentre, Vec3 size);

    [[nodiscard]] gfx::Mesh Build(std::string name) const;

private:
    void AddFan(std::span<const Vec3> corners, Vec3 normal, std::span<const Vec2> uvs);

    gfx::Mesh _faces;
};

/// Boxes have their pivot at the bottom centre.
[[nodiscard]] gfx::Mesh Box(float width, float height, float depth, std::string name);
[[nodiscard]] gfx::Mesh OpenBox(float width, float height, float depth, std::string name);
/// Faces up, centred on the origin, with the top of its texture towards +z.
[[nodiscard]] gfx::Mesh FlatQuad(float width, float depth, std::string name);

/// A profile that runs out from the axis and upwards faces outwards. A point given twice makes a sharp edge.
[[nodiscard]] gfx::Mesh Lathe(const Profile& profile, int segments, std::string name);
/// A ball of radius 1 about the origin, from pole to pole in `rings` steps.
[[nodiscard]] Profile BallProfile(int rings);
/// Radius 1, from height 0 to 1, with flat ends.
[[nodiscard]] Profile CylinderProfile();
[[nodiscard]] Profile PawnProfile();

/// One mesh with a submesh for each part.
[[nodiscard]] gfx::Mesh Combine(std::string name, std::span<const gfx::Mesh> parts);

/// Lays the unit cylinder from one point to another. The points must differ.
[[nodiscard]] Mat4 RodTransform(Vec3 from, Vec3 to, float radius);
[[nodiscard]] bool IsTooShortForRod(Vec3 from, Vec3 to);

/// Gathers the parts of a model by the material slot that colours them.
class SlotMeshes {
public:
    struct Merged {
        gfx::Mesh mesh;
        std::vector<int> slots; ///< The slot of each submesh, ascending. Unused slots have no submesh.
    };

    void Add(int slot, const gfx::Mesh& part, const Mat4& transform);
    [[nodiscard]] Merged Merge(std::string name) const;

private:
    std::vector<gfx::Mesh> _meshOfSlot;
};

[[nodiscard]] gfx::Material Lit(Colour colour, float smoothness, gfx::TexturePtr texture = {}, float metallic = 0);
/// The same material, showing the occlusion baked into a mesh.
[[nodiscard]] gfx::Material Baked(gfx::Material material);
/// Unlit and blended: for shadow blobs and rings of light.
[[nodiscard]] gfx::Material Soft(gfx::TexturePtr texture, Colour colour);

/// A grey that is `floor` at the ground and white from `fade` above it; lighter facing up, darker facing down.
[[nodiscard]] gfx::Rgba8 Occlusion(float height, float normalY, float fade, float floor);
[[nodiscard]] gfx::Mesh BakeOcclusion(gfx::Mesh mesh, float ground, float fade, float floor);

/// What lies at or above `height`, in the same submeshes: a triangle that crosses it is cut along it and one below it
/// is dropped. The cut is left open, for whatever stands at that height to hide. Vertices that stay keep their order.
[[nodiscard]] gfx::Mesh CutBelow(const gfx::Mesh& mesh, float height);

} // namespace quendari::StageKit
