/*
 * Builds a model from scaled copies of a few unit meshes. A shape call turns its position, size
 * and turn into a matrix, and Add puts the current frame in front of it and files the piece under
 * its material. Build then merges the pieces, trims what lies below a plate and bakes the shading
 * near the ground. The unit meshes are made on first use and shared by all kits, while frame,
 * parts and plate flag belong to one kit.
 */
#include "art/models/landmark_kit.hpp"

#include "base/text.hpp"
#include "engine/gfx/scene/shared_mesh.hpp"

#include <map>

namespace quendari::Landmarks {
namespace {

using gfx::Mesh;
using StageKit::MeshBuilder;

constexpr int RoundSegments = 14;
constexpr float OcclusionFade = 0.11f;
constexpr float OcclusionFloor = 0.52f;

// Scale applies first, then the turn, then the move, so sizes are measured along the piece's own
// axes. Angles are in degrees.
Mat4 Place(Vec3 at, Turn turn, Vec3 scale) {
    return gfx::Trs(
        at, gfx::Euler(static_cast<float>(turn.pitch), static_cast<float>(turn.yaw), static_cast<float>(turn.roll)),
        scale);
}

const Mesh& UnitBox() {
    static const Mesh box = StageKit::Box(1, 1, 1, "UBox");
    return box;
}

const Mesh& UnitCylinder() {
    static const Mesh cylinder = StageKit::Lathe(StageKit::CylinderProfile(), RoundSegments, "UCyl");
    return cylinder;
}

const Mesh& UnitBall() {
    static const Mesh ball = StageKit::Lathe(StageKit::BallProfile(10), RoundSegments, "UBall");
    return ball;
}

// Keeps one mesh per number of segments. References handed out earlier stay valid, as a std::map
// does not move its elements when it grows.
const Mesh& UnitCone(int segments) {
    static std::map<int, Mesh> cones;
    auto [cone, isNew] = cones.try_emplace(segments);
    if (isNew) cone->second = StageKit::Lathe({{0, 0}, {1, 0}, {1, 0}, {0, 1}}, segments, Cat("UCone", segments));
    return cone->second;
}

/// With flat faces: a cone of four sides would be shaded as if it were round.
Mesh MakePyramid() {
    const Vec3 corners[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    MeshBuilder pyramid;
    // The order of the corners makes the sides face outwards and the base below face down; the
    // remainder joins the last side to the first. The base runs from -1 to 1, so callers scale by
    // half widths.
    for (int i = 0; i < 4; ++i) pyramid.Tri(corners[i], gfx::Up, corners[(i + 1) % 4]);
    return pyramid.Polygon(corners).Build("UPyramid");
}

const Mesh& UnitPyramid() {
    static const Mesh pyramid = MakePyramid();
    return pyramid;
}

const Mesh& UnitGable() {
    static const Mesh gable = MeshBuilder().AddOpenGable(Vec3{0}, Vec3{1}).Build("UGable");
    return gable;
}

Mesh MakeGem() {
    constexpr int Facets = 8;
    const auto girdle = [](int i) { return Vec3{std::cos(Tau * i / Facets), 0, std::sin(Tau * i / Facets)}; };
    const auto table = [&](int i) { return girdle(i) * 0.6f + gfx::Up * 0.4f; };

    MeshBuilder gem;
    std::vector<Vec3> top;
    for (int i = 0; i < Facets; ++i) {
        // Collected backwards, as the ring in its own order would face down and the table has to
        // face up.
        top.push_back(table(-i));
        gem.Quad(girdle(i), table(i), table(i + 1), girdle(i + 1)).Tri(girdle(i), girdle(i + 1), -gfx::Up);
    }
    return gem.Polygon(top).Build("UGem");
}

const Mesh& UnitGem() {
    static const Mesh gem = MakeGem();
    return gem;
}

} // namespace

// The old frame is saved before it is changed. Multiplying on the right places the new frame
// inside the current one, so frames nest.
Kit::Frame::Frame(Kit& kit, Vec3 origin, double s, Turn turn) : _kit(kit), _outer(kit._frame) {
    kit._frame *= Place(origin, turn, {s, s, s});
}

void Kit::Add(M m, const Mesh& unit, const Mat4& transform) {
    // The material's number is the slot, which Build casts back to M. The frame is applied now, so
    // later changes to it do not touch this piece.
    _parts.Add(static_cast<int>(m), unit, _frame * transform);
}

void Kit::Plate(M m) {
    // A hair smaller than the rivers and roads that end at its edges, whose sides would flicker through its own.
    constexpr double Hair = 0.0004;
    Box(m, Vec3{0}, {1 - Hair, G, 0.45 - Hair});
    _hasPlate = true;
}

void Kit::Box(M m, Vec3 at, Vec3 size, Turn turn) {
    Add(m, UnitBox(), Place(at, turn, size));
}

void Kit::Cyl(M m, Vec3 at, double radius, double height, Turn turn) {
    Add(m, UnitCylinder(), Place(at, turn, {radius, height, radius}));
}

void Kit::Disc(M m, Vec3 at, double radius, double thickness) {
    // The pitch lays the cylinder along z, with its front face at at.z and its back at at.z +
    // thickness.
    Cyl(m, at, radius, thickness, {.pitch = 90});
}

void Kit::Cone(M m, Vec3 at, double radius, double height, int segments) {
    Add(m, UnitCone(segments), Place(at, {}, {radius, height, radius}));
}

void Kit::Pyramid(M m, Vec3 at, double halfX, double halfZ, double height) {
    Add(m, UnitPyramid(), Place(at, {}, {halfX, height, halfZ}));
}

void Kit::Ball(M m, Vec3 at, Vec3 semiAxes, Turn turn) {
    Add(m, UnitBall(), Place(at, turn, semiAxes));
}

void Kit::Ball(M m, Vec3 at, double radius) {
    Ball(m, at, {radius, radius, radius});
}

void Kit::Gable(M m, Vec3 at, Vec3 size, double yaw) {
    Add(m, UnitGable(), Place(at, {.yaw = yaw}, size));
}

void Kit::Gem(M m, Vec3 at, double radius) {
    // Raised by its radius so that at is the lower tip. Half of a 45 degree facet in yaw turns a
    // flat side, not an edge, to the front.
    Add(m, UnitGem(), Place(at + Vec3{0, radius, 0}, {.yaw = 22.5}, {radius, radius, radius}));
}

void Kit::Rod(M m, Vec3 from, Vec3 to, double radius) {
    // Points too close together give no direction to lay the rod along, so it is left out without
    // a word.
    if (!StageKit::IsTooShortForRod(from, to))
        Add(m, UnitCylinder(), StageKit::RodTransform(from, to, static_cast<float>(radius)));
}

Model Kit::Build(std::string name) const {
    auto [mesh, slots] = _parts.Merge(std::move(name));
    // Hills and rocks are balls that sink into the ground; below the plate they would hang out under its front edge.
    // The open cut lies on the underside, where no camera looks.
    if (_hasPlate && mesh.MeasureBounds().min.y < 0) mesh = StageKit::CutBelow(mesh, 0);
    Model model{gfx::Share(StageKit::BakeOcclusion(std::move(mesh), G, OcclusionFade, OcclusionFloor)), {}};
    // The materials keep the order of the merged slots, so that mats[i] belongs to slot i of the
    // mesh.
    for (int slot : slots) model.mats.push_back(static_cast<M>(slot));
    return model;
}

} // namespace quendari::Landmarks
