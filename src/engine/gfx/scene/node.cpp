/*
 * Maintains the tree of scene nodes: it links and removes children, works out world placement, and
 * can bake a whole subtree into one mesh with a submesh for each distinct material.
 */
#include "engine/gfx/scene/node.hpp"

#include <algorithm>
#include <cassert>

namespace quendari::gfx {

Node& Node::AddChild(std::string childName) {
    // Each node has its own allocation, so references to it survive growth of the parent's list.
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child._parent = this;
    return child;
}

Node& Node::AddChild(std::string childName, MeshPtr childMesh, std::vector<Material> childMaterials) {
    Node& child = AddChild(std::move(childName));
    child.mesh = std::move(childMesh);
    child.materials = std::move(childMaterials);
    return child;
}

void Node::RemoveChild(const Node& child) {
    assert(child._parent == this);
    std::erase_if(_children, [&](const auto& candidate) { return candidate.get() == &child; });
}

void Node::MergeChildren() {
    assert(!mesh);
    std::vector<Mesh> meshOfMaterial;
    materials.clear();
    const auto take = [&](const Node& node, const Mat4& matrix) {
        const Mesh& source = node.mesh->Source();
        assert((!node.mesh->HasTriangles() || !source.Indices().empty()) && "a drawn mesh may have given its copy up");
        for (std::size_t i = 0; i < source.Submeshes().size(); ++i) {
            // `materials` and `meshOfMaterial` run in parallel. Ten nodes that share two equal
            // materials end as two submeshes.
            auto same = std::find(materials.begin(), materials.end(), node.materials[i]);
            if (same == materials.end()) same = materials.insert(same, node.materials[i]);
            meshOfMaterial.resize(materials.size());
            meshOfMaterial[same - materials.begin()].Append(source, source.Submeshes()[i], matrix);
        }
    };
    // Starting from the identity leaves out this node's own matrix, which still applies to the
    // merged mesh when it is drawn.
    for (const auto& child : _children) child->ForEachShown(Mat4{1}, take);
    _children.clear();

    Mesh merged(name);
    // Appending in material order makes submesh i match `materials[i]`.
    for (const Mesh& part : meshOfMaterial) merged.AppendAsSubmesh(part);
    mesh = Share(std::move(merged));
}

Mat4 Node::WorldMatrix() const {
    // Climbs to the root on every call; nothing is cached, so a moved ancestor counts at once.
    return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

} // namespace quendari::gfx
