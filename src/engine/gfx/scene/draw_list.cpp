/*
 * Flattens a scene tree into a short, ordered list of instanced draw calls. Build walks the shown
 * nodes, and AddNode packs their materials into one table and cuts each mesh into runs that one
 * call can draw. Sorting then puts equal shapes side by side, and GatherBatches joins such
 * neighbours while copying their instances into draw order, so that each batch reads one unbroken
 * range.
 */
#include "engine/gfx/scene/draw_list.hpp"

#include <algorithm>
#include <cassert>
#include <tuple>

namespace quendari::gfx {
namespace {

DrawList::PackedMaterial Pack(const Material& material) {
    const Colour& colour = material.colour;
    const bool textured = material.texture != nullptr;
    return {{colour.r, colour.g, colour.b, colour.a},
            {material.glossiness, material.metallic, material.rimStrength, material.vertexAO},
            {material.tiling.x, material.tiling.y, textured, textured && material.texture->IsPremultiplied()}};
}

DrawList::Pass PassOf(const Material& material) {
    return material.shader == Shader::Lit ? DrawList::Pass::Lit : DrawList::Pass::Unlit;
}

/// Takes submeshes from `next` on, for as long as one shader and one texture serve them all.
DrawList::Shape TakeRun(const Node& node, std::size_t& next) {
    const auto submeshes = node.mesh->Source().Submeshes();
    DrawList::Shape run{PassOf(node.materials[next]), node.mesh.get(), nullptr, submeshes[next].firstIndex, 0};
    for (; next < submeshes.size(); ++next) {
        const Material& material = node.materials[next];
        Texture* texture = material.texture.get();
        // A submesh without a texture fits any run of its shader. Textures none, A, none, B give
        // one run of three submeshes and one of one. The first submesh always passes, so `next`
        // moves on and the loop in AddNode ends.
        if (PassOf(material) != run.pass || (texture && run.texture && texture != run.texture)) break;
        if (texture) run.texture = texture;
        run.indexCount += submeshes[next].indexCount;
    }
    return run;
}

} // namespace

void DrawList::Build(const Node& scene, Vec3 eye, bool withShadows) {
    _items.clear();
    _nodeInstances.clear();
    _materials.clear();
    scene.ForEachShown(Mat4{1}, [&](const Node& node, const Mat4& matrix) { AddNode(node, matrix, eye, withShadows); });

    // The pass leads, in the enum's order, then the rank. Addresses are compared as integers
    // because the language does not specify < for unrelated pointers.
    const auto order = [](const Item& item) {
        const Shape& shape = item.shape;
        return std::tuple(shape.pass, item.rank, reinterpret_cast<std::uintptr_t>(shape.mesh), shape.firstIndex,
                          reinterpret_cast<std::uintptr_t>(shape.texture), item.instance);
    };
    std::sort(_items.begin(), _items.end(), [&](const Item& a, const Item& b) { return order(a) < order(b); });
    GatherBatches();
}

void DrawList::AddNode(const Node& node, const Mat4& matrix, Vec3 eye, bool withShadows) {
    const Mesh& mesh = node.mesh->Source();
    assert(node.materials.size() >= mesh.Submeshes().size());
    if (!node.mesh->HasTriangles()) return;

    const int instance = Count(_nodeInstances);
    // Transposing makes the rows addressable as columns. The fourth row of a placement matrix is
    // always 0, 0, 0, 1, so it is not stored.
    const Mat4 rows = glm::transpose(matrix);
    // Must run before the materials are added: the table's size now is the index of this node's
    // first one.
    _nodeInstances.push_back(
        {{rows[0], rows[1], rows[2]}, static_cast<float>(_materials.size()), node.receiveShadows ? 1.f : 0.f});
    for (const Material& material : node.materials) _materials.push_back(Pack(material));

    // Blended things go from far to near. Solid ones go from small to large, so that the backdrops come last and are
    // shaded only where they show.
    for (std::size_t next = 0; next < mesh.Submeshes().size();) {
        const Shape run = TakeRun(node, next);
        const bool solid = run.pass == Pass::Lit;
        // A blended node 10 away ranks -10 and so precedes one 2 away at -2. The distance is to
        // the node's origin, not to its nearest vertex.
        _items.push_back({run, solid ? node.mesh->Extent() : -glm::distance(eye, Vec3{matrix[3]}), instance});
        // With no texture and equal rank, all casters of one run sort together, however they
        // differ in looks.
        if (solid && withShadows && node.castShadows)
            _items.push_back({{Pass::Shadow, run.mesh, nullptr, run.firstIndex, run.indexCount}, 0, instance});
    }
}

void DrawList::GatherBatches() {
    _instances.clear();
    _batches.clear();
    _batches.reserve(_items.capacity()); // A new order of the same items then never allocates.
    for (const Item& item : _items) {
        // Only the last batch is compared, so blended items of one shape stay apart when another
        // shape lies between them in depth.
        if (_batches.empty() || _batches.back().shape != item.shape)
            _batches.push_back({item.shape, Count(_instances), 0});
        ++_batches.back().instanceCount;
        _instances.push_back(_nodeInstances[item.instance]);
    }
}

} // namespace quendari::gfx
