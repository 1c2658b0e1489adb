#pragma once

#include "engine/gfx/scene/node.hpp"

namespace quendari {

/// Makes the soft marks that lie on the board's face. They share one mesh and two textures, and so their draw calls.
class Decals {
public:
    /// How dark a blob is under something that stands on the board.
    static constexpr float BlobAlpha = 0.42f;

    Decals();

    /// A round contact shadow.
    gfx::Node& AddBlob(gfx::Node& parent, std::string name, float diameter) const;
    /// A ring of light.
    gfx::Node& AddRing(gfx::Node& parent, std::string name, float diameter, Colour colour) const;

    /// Lays a decal `lift` above the face, under `point`.
    static void Lay(gfx::Node& decal, Vec3 point, float lift);

private:
    gfx::Node& Add(gfx::Node& parent, std::string name, float diameter, gfx::Material material) const;

    gfx::MeshPtr _quad;
    gfx::TexturePtr _blob;
    gfx::TexturePtr _ring;
};

} // namespace quendari
