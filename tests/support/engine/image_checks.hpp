#pragma once

#include "engine/gfx/image.hpp"

namespace quendari {

/// Whether two pictures are of one size and alike to the last bit of every pixel.
[[nodiscard]] bool SamePixels(const gfx::Image& a, const gfx::Image& b);

} // namespace quendari
