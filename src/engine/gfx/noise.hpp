#pragma once

namespace quendari::gfx {

/// Smooth gradient noise of about 0 to 1, with features about one unit across.
[[nodiscard]] float Perlin(float x, float y);

} // namespace quendari::gfx
