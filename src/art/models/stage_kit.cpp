/*
 * Makes the meshes and materials of 3D objects. MeshBuilder sends every flat face through AddFan,
 * while Lathe turns an outline into a rounded surface. SlotMeshes gathers transformed parts by
 * slot, then merges them into one mesh with a submesh for each slot in use. BakeOcclusion writes
 * greys into the vertices, which a material shows once it has been through Baked, and CutBelow
 * trims a mesh at a height. State is held only in the builder objects, so separate calls do not
 * affect each other.
 */
#include "art/models/stage_kit.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numbers>
#include <span>
#include <vector>

namespace quendari::StageKit {
namespace {

using gfx::Forward;
using gfx::Mesh;
using gfx::Right;
using gfx::Up;

constexpr float RimStrength = 0.32f;

// Only the first three corners count, so they must not lie on one line, and the rest should lie in
// their plane. Corners (0,0,0), (0,0,1) and (1,0,1) give +y.
Vec3 FaceNormal(std::span<const Vec3> corners) {
    return gfx::Normalised(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

/// Outwards and upwards, square to the line between the point's neighbours.
Vec2 ProfileNormal(const Profile& profile, int point) {
    // An end point stands in for its own missing neighbour. In CylinderProfile, point 1 lies
    // between (0, 0) and (1, 0) and gets (0, -1), facing down; its twin, point 2, lies between (1,
    // 0) and (1, 1) and gets (1, 0), facing out. That is how a doubled point makes a sharp edge.
    const ProfilePoint& before = profile[std::max(point - 1, 0)];
    const ProfilePoint& after = profile[std::min(point + 1, Count(profile) - 1)];
    return Vec2{static_cast<float>(after.height - before.height), static_cast<float>(before.radius - after.radius)}
        .Normalised();
}

} // namespace

void MeshBuilder::AddFan(std::span<const Vec3> corners, Vec3 normal, std::span<const Vec2> uvs) {
    // Every face gets vertices of its own, even where it touches another, since a shared vertex
    // could hold only one normal and flat shading would be lost.
    const auto first = static_cast<std::uint32_t>(_faces.Vertices().size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        _faces.AddVertex({corners[i], normal, uvs.empty() ? Vec2{} : uvs[i]});
    // Four corners give the triangles 0-1-2 and 0-2-3. A fan fills only convex outlines, and fewer
    // than three corners give nothing.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) _faces.AddTriangle(first, first + i, first + i + 1);
}

MeshBuilder& MeshBuilder::Face(Vec3 centre, Vec3 normal, Vec3 up, float halfU, float halfV, Rect uvRect) {
    const Vec3 v = gfx::Normalised(up) * halfV;
    // Points right as seen from outside, so the corners below run clockwise from bottom left. `up`
    // must be square to `normal` for a true rectangle; were they parallel, this would have no
    // direction.
    const Vec3 u = gfx::Normalised(glm::cross(normal, up)) * halfU;
    const auto [left, bottom, width, height] = uvRect;
    const Vec2 uvs[] = {
        {left, bottom}, {left, bottom + height}, {left + width, bottom + height}, {left + width, bottom}};
    AddFan(std::array{centre - u - v, centre - u + v, centre + u + v, centre + u - v}, normal, uvs);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    constexpr Vec2 Uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::array corners{a, b, c, d};
    AddFan(corners, FaceNormal(corners), Uvs);
    return *this;
}

MeshBuilder& MeshBuilder::Tri(Vec3 a, Vec3 b, Vec3 c) {
    constexpr Vec2 Uvs[] = {{0, 0}, {0.5f, 1}, {1, 0}};
    const std::array corners{a, b, c};
    AddFan(corners, FaceNormal(corners), Uvs);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> corners) {
    // Without texture coordinates every corner gets the default one, so a polygon suits plain
    // colours.
    AddFan(corners, FaceNormal(corners), {});
    return *this;
}

MeshBuilder& MeshBuilder::AddWalls(Vec3 bottomCentre, Vec3 size) {
    const Vec3 half = size / 2.f;
    const Vec3 centre = bottomCentre + Up * half.y;
    for (Vec3 normal : {-Forward, Forward}) Face(centre + normal * half.z, normal, Up, half.x, half.y);
    for (Vec3 normal : {-Right, Right}) Face(centre + normal * half.x, normal, Up, half.z, half.y);
    return *this;
}

MeshBuilder& MeshBuilder::AddBox(Vec3 bottomCentre, Vec3 size) {
    return AddWalls(bottomCentre, size)
        .Face(bottomCentre + Up * size.y, Up, Forward, size.x / 2, size.z / 2)
        .Face(bottomCentre, -Up, Forward, size.x / 2, size.z / 2);
}

MeshBuilder& MeshBuilder::AddOpenGable(Vec3 baseCentre, Vec3 size) {
    const Vec3 left = baseCentre - Right * (size.x / 2);
    const Vec3 right = baseCentre + Right * (size.x / 2);
    const Vec3 ridge = Up * size.y;
    // Points to the back: `left - eave` is the front left corner. The ridge runs the full length,
    // so both ends are upright triangles.
    const Vec3 eave = Forward * (size.z / 2);
    return Quad(left - eave, left + ridge, right + ridge, right - eave)
        .Quad(right + eave, right + ridge, left + ridge, left + eave)
        .Tri(left + eave, left + ridge, left - eave)
        .Tri(right - eave, right + ridge, right + eave);
}

MeshBuilder& MeshBuilder::AddGable(Vec3 baseCentre, Vec3 size) {
    return AddOpenGable(baseCentre, size).Face(baseCentre, -Up, Forward, size.x / 2, size.z / 2);
}

Mesh MeshBuilder::Build(std::string name) const {
    // Combine copies the faces into a named mesh as its one submesh; the builder is unchanged and
    // can take more faces.
    return Combine(std::move(name), {&_faces, 1});
}

Mesh Box(float width, float height, float depth, std::string name) {
    return MeshBuilder().AddBox(Vec3{0}, {width, height, depth}).Build(std::move(name));
}

Mesh OpenBox(float width, float height, float depth, std::string name) {
    return MeshBuilder()
        .AddWalls(Vec3{0}, {width, height, depth})
        .Face(Vec3{0}, -Up, Forward, width / 2, depth / 2)
        .Build(std::move(name));
}

Mesh FlatQuad(float width, float depth, std::string name) {
    return MeshBuilder().Face(Vec3{0}, Up, Forward, width / 2, depth / 2).Build(std::move(name));
}

// Needs at least two points and one segment, as both counts are divided by.
Mesh Lathe(const Profile& profile, int segments, std::string name) {
    Mesh mesh(std::move(name));
    const int lastPoint = Count(profile) - 1;
    for (int point = 0; point <= lastPoint; ++point) {
        const auto [radius, height] = profile[point];
        const Vec2 normal = ProfileNormal(profile, point);
        // Runs one step past the last segment: the first and last vertices of a ring share a
        // place, but u is 0 at one and 1 at the other, so a texture does not run backwards across
        // the seam.
        for (int step = 0; step <= segments; ++step) {
            const Vec2 uv{static_cast<float>(step) / segments, static_cast<float>(point) / lastPoint};
            const Vec2 out = Vec2::FromAngle(Tau * uv.x);
            mesh.AddVertex(
                {{radius * out.x, height, radius * out.y}, {normal.x * out.x, normal.y, normal.x * out.y}, uv});
        }
    }
    for (int point = 0; point < lastPoint; ++point) {
        for (int step = 0; step < segments; ++step) {
            // Each ring holds segments + 1 vertices. With 8 segments, point 1 and step 2 give 11,
            // and the vertex above it is 20.
            const int below = point * (segments + 1) + step;
            const int above = below + segments + 1;
            mesh.AddTriangle(below, above, above + 1);
            mesh.AddTriangle(below, above + 1, below + 1);
        }
    }
    return mesh;
}

Profile BallProfile(int rings) {
    Profile profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // Starts at the lower pole, because Lathe needs an outline that runs upwards to face
        // outwards.
        const double angle = std::numbers::pi * ring / rings;
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    return profile;
}

Profile CylinderProfile() {
    // Bottom, wall and top, with both rims doubled to keep them sharp.
    return {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}};
}

Profile PawnProfile() {
    Profile profile{{0, 0},         {0.215, 0},    {0.222, 0.028}, {0.212, 0.062}, {0.18, 0.09},
                    {0.14, 0.125},  {0.112, 0.19}, {0.094, 0.3},   {0.082, 0.44},  {0.078, 0.545},
                    {0.118, 0.575}, {0.136, 0.6},  {0.128, 0.628}, {0.08, 0.648}};
    for (int step = 0; step <= 10; ++step) {
        // The head is an arc from -62 to 90 degrees, starting at a height of about 0.662, just
        // above the neck's 0.648. Rounding can put the cosine at 90 degrees a little below zero,
        // hence the clamp to the axis.
        const Vec2 head = Vec2::FromAngle(Radians(-62 + 15.2f * step)) * 0.145f;
        profile.push_back({std::max(head.x, 0.f), 0.79 + head.y});
    }
    return profile;
}

Mesh Combine(std::string name, std::span<const Mesh> parts) {
    Mesh combined(std::move(name));
    for (const Mesh& part : parts) combined.AppendAsSubmesh(part);
    return combined;
}

Mat4 RodTransform(Vec3 from, Vec3 to, float radius) {
    // The unit cylinder stands on its base, so it is stretched along y to the distance, turned
    // from up to the rod's direction and moved to `from`. Equal points would leave no direction to
    // turn to.
    return gfx::Trs(from, gfx::FromToRotation(Up, to - from), {radius, glm::distance(from, to), radius});
}

bool IsTooShortForRod(Vec3 from, Vec3 to) {
    return glm::distance(from, to) < 1e-4f;
}

void SlotMeshes::Add(int slot, const Mesh& part, const Mat4& transform) {
    // Slots skipped on the way stay as empty meshes: adding slot 5 first makes six, and Merge
    // passes over the unused ones.
    if (slot >= Count(_meshOfSlot)) _meshOfSlot.resize(slot + 1);
    _meshOfSlot[slot].Append(part, transform);
}

SlotMeshes::Merged SlotMeshes::Merge(std::string name) const {
    Merged merged{Mesh(std::move(name)), {}};
    for (int slot = 0; slot < Count(_meshOfSlot); ++slot) {
        if (_meshOfSlot[slot].Submeshes().empty()) continue;
        merged.mesh.AppendAsSubmesh(_meshOfSlot[slot]);
        // Pushed in step with the submesh, so that `slots[n]` names the slot of submesh n.
        merged.slots.push_back(slot);
    }
    return merged;
}

gfx::Material Lit(Colour colour, float smoothness, gfx::TexturePtr texture, float metallic) {
    return {.colour = colour,
            .texture = std::move(texture),
            .glossiness = smoothness,
            .metallic = metallic,
            .rimStrength = RimStrength};
}

gfx::Material Baked(gfx::Material material) {
    material.vertexAO = 1;
    return material;
}

gfx::Material Soft(gfx::TexturePtr texture, Colour colour) {
    return {.shader = gfx::Shader::Unlit, .colour = colour, .texture = std::move(texture)};
}

gfx::Rgba8 Occlusion(float height, float normalY, float fade, float floor) {
    // Height sets the light, and a normal that turns upwards lifts it towards white. With a floor
    // of 0.6, a vertical face at the ground gets 0.6, or 153; a normalY of 0.8 is halfway to white
    // and gets 0.8, or 204; a face looking straight up is white at any height. `fade` must not be
    // zero.
    float light = Lerp(SmoothStep(floor, 1, height / fade), 1, InverseLerp(0.6f, 1, normalY));
    if (normalY < -0.5f) light *= 0.8f;
    const auto grey = static_cast<std::uint8_t>(RoundToInt(Clamp01(light) * 255));
    return {grey, grey, grey, 255};
}

Mesh BakeOcclusion(Mesh mesh, float ground, float fade, float floor) {
    // Heights are read from the vertices as they stand, so parts must already be in their final
    // places. Earlier vertex colours are overwritten.
    for (gfx::Vertex& vertex : mesh.Vertices())
        vertex.colour = Occlusion(vertex.position.y - ground, vertex.normal.y, fade, floor);
    return mesh;
}

namespace {

// Marks a source vertex below the cut. It is never used as an index, since AddTriangle reads
// `_kept` only for vertices at or above the cut.
constexpr auto Dropped = std::numeric_limits<std::uint32_t>::max();

/// One submesh cut at a height: the vertices at or above it are kept, and neighbouring triangles share the point where
/// their common edge crosses it.
class SubmeshCut {
public:
    SubmeshCut(std::span<const gfx::Vertex> source, float height)
        : _source(source), _height(height), _kept(source.size(), Dropped) {
        for (std::uint32_t i = 0; i < source.size(); ++i)
            if (Rise(i) >= 0) _kept[i] = _piece.AddVertex(source[i]);
    }

    /// Rounds the triangle in its own order, so that the pieces keep its winding.
    void AddTriangle(const std::array<std::uint32_t, 3>& triangle) {
        // Four are enough: with two corners above and one below, both of those stay and two
        // crossings join them. With one above, there are three.
        std::array<std::uint32_t, 4> corners{};
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t a = triangle[i];
            const std::uint32_t b = triangle[(i + 1) % 3];
            const float riseA = Rise(a);
            const float riseB = Rise(b);
            if (riseA >= 0) corners[count++] = _kept[a];
            // Strict on both sides: a corner lying on the cut has already been added as itself,
            // and a crossing there would double it.
            if ((riseA > 0 && riseB < 0) || (riseA < 0 && riseB > 0)) corners[count++] = Crossing(a, b);
        }
        // Fewer than three corners, as when the triangle is below or only touches the cut, add
        // nothing.
        for (int i = 2; i < count; ++i) _piece.AddTriangle(corners[0], corners[i - 1], corners[i]);
    }

    Mesh Finish() {
        _piece.RemoveEmptyTriangles();
        // Moves the piece out, so this is the last call on the object.
        return std::move(_piece);
    }

private:
    /// Nearer than this counts as on the cut, so that a face lying on it stays and leaves no sliver below.
    static constexpr float OnCut = 1e-6f;

    [[nodiscard]] float Rise(std::uint32_t index) const {
        const float rise = _source[index].position.y - _height;
        return std::abs(rise) < OnCut ? 0 : rise;
    }

    std::uint32_t Crossing(std::uint32_t a, std::uint32_t b) {
        // The pair is sorted, so the neighbouring triangle finds the same entry although it walks
        // the edge the other way. One shared vertex leaves no crack between the two.
        const auto [point, isNew] = _crossings.try_emplace(std::minmax(a, b));
        if (!isNew) return point->second;
        const gfx::Vertex& from = _source[a];
        const gfx::Vertex& to = _source[b];
        // With rises of 0.03 and -0.01, t is 0.03 / 0.04 = 0.75. The signs always differ here, so
        // the divisor is not zero.
        const float t = Rise(a) / (Rise(a) - Rise(b));
        gfx::Vertex vertex = from;
        vertex.position = glm::mix(from.position, to.position, t);
        // Set outright, because blending may miss the height by a rounding error and leave the
        // edge uneven.
        vertex.position.y = _height;
        vertex.normal = gfx::Normalised(glm::mix(from.normal, to.normal, t));
        vertex.uv = LerpUnclamped(from.uv, to.uv, t);
        vertex.colour = gfx::Rgba8::From(Lerp(from.colour.ToColour(), to.colour.ToColour(), t));
        point->second = _piece.AddVertex(vertex);
        return point->second;
    }

    // A view into the source mesh, which must outlive this object.
    std::span<const gfx::Vertex> _source;
    float _height;
    Mesh _piece;
    std::vector<std::uint32_t> _kept;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> _crossings;
};

} // namespace

Mesh CutBelow(const Mesh& mesh, float height) {
    Mesh cut(mesh.Name());
    for (const gfx::Submesh& part : mesh.Submeshes()) {
        SubmeshCut piece(mesh.Vertices().subspan(part.firstVertex, part.vertexCount), height);
        const auto indices = mesh.Indices().subspan(part.firstIndex, part.indexCount);
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
            piece.AddTriangle({indices[first] - part.firstVertex, indices[first + 1] - part.firstVertex,
                               indices[first + 2] - part.firstVertex});
        // Done even for a piece with nothing left, so that submeshes keep their numbers and still
        // match their slots.
        cut.AppendAsSubmesh(piece.Finish());
    }
    return cut;
}

} // namespace quendari::StageKit
