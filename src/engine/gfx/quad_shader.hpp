#pragma once

#include "engine/gfx/gl_object.hpp"

namespace quendari::gfx {

/// How the shader reads a quad's texture.
enum class TexelKind : std::uint8_t { None, Coverage, Straight, Premultiplied };

/// The layout of the table of masks.
inline constexpr int MasksPerRow = 128;
inline constexpr int TexelsPerMask = 3;

/// A program that multiplies a colour by one of `textures` textures and by `masks` masks, and writes it premultiplied.
[[nodiscard]] ShaderProgram MakeQuadShader(int textures, int masks);

} // namespace quendari::gfx
