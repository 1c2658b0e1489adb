#pragma once

#include "art/models/chibi/chibi_materials.hpp"
#include "art/models/stage_kit.hpp"

namespace quendari::chibi {

/// Whether a part stands on the base disc, and so darkens towards it.
enum class Ground { Near, Far };

/// Degrees.
struct Turn {
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
};

/// Collects the shapes of one part of a figure. Balls are placed by their centre, all else by the middle of its base.
class Kit {
public:
    void Ball(M slot, Vec3 centre, Vec3 radii, Turn turn = {});
    void Ball(M slot, Vec3 centre, float radius) { Ball(slot, centre, Vec3{radius}); }
    /// Smooth enough for a head.
    void HiBall(M slot, Vec3 centre, Vec3 radii);
    void Oriented(M slot, Vec3 centre, Quat rotation, Vec3 radii);
    void Cyl(M slot, Vec3 base, float radius, float height, Turn turn = {});
    void Rod(M slot, Vec3 from, Vec3 to, float radius);
    void Box(M slot, Vec3 base, Vec3 size, Turn turn = {});
    void Cone(M slot, Vec3 base, float radius, float height) { Spike(slot, base, gfx::Up, radius, height); }
    void Spike(M slot, Vec3 base, Vec3 direction, float radius, float height);
    void Lathe(M slot, const StageKit::Profile& profile);

    /// One mesh with a submesh for each slot in use, and its occlusion baked in.
    [[nodiscard]] StageKit::SlotMeshes::Merged Build(const std::string& name, Ground ground) const;

private:
    void Add(M slot, const gfx::Mesh& shape, const Mat4& transform);

    StageKit::SlotMeshes _parts;
};

} // namespace quendari::chibi
