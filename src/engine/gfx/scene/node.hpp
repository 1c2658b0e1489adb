#pragma once

#include "engine/gfx/scene/material.hpp"
#include "engine/gfx/scene/shared_mesh.hpp"

#include <memory>
#include <string>
#include <vector>

namespace quendari::gfx {

/// One object of a 3D scene, placed relative to its parent. A scene is any node with all below it.
/// Nodes own their children, stay where they are in memory, and need no GL context.
class Node {
public:
    explicit Node(std::string name = {}) : name(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() = default;

    Node& AddChild(std::string childName);
    Node& AddChild(std::string childName, MeshPtr childMesh, std::vector<Material> childMaterials);
    /// Destroys the child and all below it.
    void RemoveChild(const Node& child);

    /// Bakes the meshes of all that is active below this node into one mesh of its own, and destroys the children.
    /// For scenery that never moves: however many different meshes it was made of, it is then one draw call
    /// (and one more for each further texture). This node's shadow switches apply to all of it. Their meshes must still
    /// have their vertices: see SharedMesh::Source.
    void MergeChildren();

    [[nodiscard]] Node* Parent() const { return _parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }

    [[nodiscard]] Mat4 LocalMatrix() const { return Trs(position, rotation, scale); }
    [[nodiscard]] Mat4 WorldMatrix() const;
    [[nodiscard]] Vec3 WorldPosition() const { return Vec3{WorldMatrix()[3]}; }

    /// Calls `visit(node, matrix)` for this node and each below it that is active and has a mesh, parents first.
    template <class Visit>
    void ForEachShown(const Mat4& parentMatrix, Visit&& visit) const {
        if (!active) return;
        const Mat4 matrix = parentMatrix * LocalMatrix();
        if (mesh) visit(*this, matrix);
        for (const auto& child : _children) child->ForEachShown(matrix, visit);
    }

    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool active = true; ///< Off hides all below it too.

    MeshPtr mesh;
    std::vector<Material> materials; ///< One for each submesh.
    bool castShadows = true;
    bool receiveShadows = true;

private:
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
};

} // namespace quendari::gfx
