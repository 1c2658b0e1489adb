#pragma once

#include "core/player/cosmetics.hpp"
#include "engine/gfx/texture.hpp"

/// The pictures of the 3D board, painted from formulas. Each maker returns a new texture for the caller to keep.
namespace quendari::StageKit {

/// Dark polished wood that fades towards its edges.
[[nodiscard]] gfx::TexturePtr TableTexture(int size);

/// A square mat `matWorld` wide, with a frieze in the band that a board `boardWorld` wide leaves free.
[[nodiscard]] gfx::TexturePtr LacquerMat(int size, float matWorld, float boardWorld,
                                         const MatTheme& theme = Cosmetics::MatThemes[0]);

/// A soft white spot, to be tinted into a shadow.
[[nodiscard]] gfx::TexturePtr BlobTexture(int size);

/// A bright white ring round a faint glow.
[[nodiscard]] gfx::TexturePtr RingTexture(int size);

/// The six faces of a die, each `face` pixels square: 1 to 3 above, 4 to 6 below.
[[nodiscard]] gfx::TexturePtr DieAtlas(int face, const DiceSkin& skin = Cosmetics::DiceSkins[0]);

} // namespace quendari::StageKit
