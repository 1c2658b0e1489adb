/*
 * Rescales one slice of stb's 3D Perlin noise, without clamping it.
 */
#include "engine/gfx/noise.hpp"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace quendari::gfx {

float Perlin(float x, float y) {
    return 0.5f + 0.6f * stb_perlin_noise3(x, y, 0.5f, 0, 0, 0);
}

} // namespace quendari::gfx
