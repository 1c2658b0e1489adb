#pragma once

#include "engine/gfx/texture.hpp"

/// The woven patterns that figures wear. Each repeats, is made once, and is shared by all who wear it.
namespace quendari::chibi {

/// The check of a longyi.
[[nodiscard]] gfx::TexturePtr Plaid(Colour colour);
/// The wavy stripes of a htamein.
[[nodiscard]] gfx::TexturePtr Acheik(Colour colour);
/// Grey bamboo strands, for a material to tint.
[[nodiscard]] gfx::TexturePtr Weave();
[[nodiscard]] gfx::TexturePtr BagStripes();

/// How much of a soft-edged stripe, `half` wide to either side of `centre`, lies at `x`. Repeats with period 1.
[[nodiscard]] float Band(float x, float centre, float half);

} // namespace quendari::chibi
