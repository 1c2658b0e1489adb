#pragma once

#include "engine/gfx/scene/node.hpp"

namespace quendari::gfx {

/// Turns a scene into few draw calls. Nodes that show the same mesh with the same texture become instances of one
/// call, and every vertex looks its material up in a table, so neither submeshes nor colours split a call.
/// It keeps its memory from one scene to the next, and what it lists is valid until the scene changes.
class DrawList {
public:
    enum class Pass : std::uint8_t { Shadow, Lit, Unlit };

    struct Instance {
        Vec4 rows[3]; ///< Of its world matrix.
        float firstMaterial;
        float receivesShadows;
    };

    struct PackedMaterial {
        Vec4 colour;
        Vec4 surface; ///< Glossiness, metallic, rim strength, vertex occlusion.
        Vec4 mapping; ///< Tiling in u and v, whether it has a texture, whether that is premultiplied.
    };

    /// What the instances of one draw call have in common.
    struct Shape {
        Pass pass;
        SharedMesh* mesh;
        Texture* texture;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;

        bool operator==(const Shape&) const = default;
    };

    struct Batch {
        Shape shape;
        int firstInstance;
        int instanceCount;
    };

    void Build(const Node& scene, Vec3 eye, bool withShadows);

    /// In the order to draw them.
    [[nodiscard]] std::span<const Batch> Batches() const { return _batches; }
    [[nodiscard]] std::span<const Instance> Instances() const { return _instances; }
    [[nodiscard]] std::span<const PackedMaterial> Materials() const { return _materials; }

private:
    struct Item {
        Shape shape;
        float rank; ///< Within a pass, lower is drawn first.
        int instance;
    };

    void AddNode(const Node& node, const Mat4& matrix, Vec3 eye, bool withShadows);
    void GatherBatches();

    std::vector<Item> _items;
    std::vector<Instance> _nodeInstances;
    std::vector<Instance> _instances;
    std::vector<PackedMaterial> _materials;
    std::vector<Batch> _batches;
};

} // namespace quendari::gfx
