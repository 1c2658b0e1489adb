/*
 * Assembles one part of a figure by scaling, turning and moving shared unit meshes into material
 * slots. The shape methods all end in Add; Build then merges what was added and shades each vertex
 * by its height and normal, leaving the Kit itself unchanged.
 */
#include "art/models/chibi/chibi_kit.hpp"

namespace quendari::chibi {
namespace {

constexpr float BaseTop = 0.045f;
constexpr float OcclusionFade = 0.14f;
constexpr float OcclusionFloor = 0.55f;
constexpr int LatheSegments = 28;

struct UnitMeshes {
    gfx::Mesh ball = StageKit::Lathe(StageKit::BallProfile(10), 16, "CBall");
    gfx::Mesh hiBall = StageKit::Lathe(StageKit::BallProfile(28), 48, "CHiBall");
    gfx::Mesh cylinder = StageKit::Lathe(StageKit::CylinderProfile(), 48, "CCyl");
    gfx::Mesh rod = StageKit::Lathe(StageKit::CylinderProfile(), 14, "CRod");
    // At half the radius the side stands at 0.55 of the height, not 0.5, so the cone bulges
    // slightly.
    gfx::Mesh cone = StageKit::Lathe({{0, 0}, {1, 0}, {1, 0}, {0.5, 0.55}, {0, 1}}, 24, "CCone");
    gfx::Mesh box = StageKit::Box(1, 1, 1, "CBox");
};

const UnitMeshes& Unit() {
    // Built on the first call and kept until the program ends, so each Kit shares these meshes.
    static const UnitMeshes meshes;
    return meshes;
}

Quat Rotation(Turn turn) {
    return gfx::Euler(turn.pitch, turn.yaw, turn.roll);
}

} // namespace

void Kit::Add(M slot, const gfx::Mesh& shape, const Mat4& transform) {
    _parts.Add(static_cast<int>(slot), shape, transform);
}

void Kit::Ball(M slot, Vec3 centre, Vec3 radii, Turn turn) {
    Oriented(slot, centre, Rotation(turn), radii);
}

void Kit::HiBall(M slot, Vec3 centre, Vec3 radii) {
    Add(slot, Unit().hiBall, gfx::Trs(centre, gfx::NoRotation, radii));
}

void Kit::Oriented(M slot, Vec3 centre, Quat rotation, Vec3 radii) {
    Add(slot, Unit().ball, gfx::Trs(centre, rotation, radii));
}

void Kit::Cyl(M slot, Vec3 base, float radius, float height, Turn turn) {
    Add(slot, Unit().cylinder, gfx::Trs(base, Rotation(turn), {radius, height, radius}));
}

void Kit::Rod(M slot, Vec3 from, Vec3 to, float radius) {
    // A rod whose ends nearly meet is left out without notice.
    if (!StageKit::IsTooShortForRod(from, to)) Add(slot, Unit().rod, StageKit::RodTransform(from, to, radius));
}

void Kit::Box(M slot, Vec3 base, Vec3 size, Turn turn) {
    Add(slot, Unit().box, gfx::Trs(base, Rotation(turn), size));
}

void Kit::Spike(M slot, Vec3 base, Vec3 direction, float radius, float height) {
    Add(slot, Unit().cone, gfx::Trs(base, gfx::FromToRotation(gfx::Up, direction), {radius, height, radius}));
}

void Kit::Lathe(M slot, const StageKit::Profile& profile) {
    // Makes a new mesh on each call and applies no transform, so the profile must already be in
    // the part's own measurements.
    Add(slot, StageKit::Lathe(profile, LatheSegments, "CLathe"), Mat4{1});
}

StageKit::SlotMeshes::Merged Kit::Build(const std::string& name, Ground ground) const {
    StageKit::SlotMeshes::Merged merged = _parts.Merge("Chibi " + name);
    for (gfx::Vertex& vertex : merged.mesh.Vertices()) {
        // Near measures from the top of the base disc: a vertex at y 0.115 counts as 0.07 up, half
        // of the fade. Far passes 1 throughout, which leaves the normal alone to vary the shade.
        const float height = ground == Ground::Near ? vertex.position.y - BaseTop : 1;
        vertex.colour = StageKit::Occlusion(height, vertex.normal.y, OcclusionFade, OcclusionFloor);
    }
    return merged;
}

} // namespace quendari::chibi
