#pragma once

#include "engine/gfx/gl_object.hpp"

/// The programs of the 3D renderer. They shade the colours as they stand, with no sRGB conversion, so that a surface
/// in full light matches the same colour in the interface.
namespace quendari::gfx::shaders {

/// How many materials lie side by side in the material table.
constexpr int MaterialsPerRow = 64;

[[nodiscard]] ShaderProgram Lit(bool withShadows);
[[nodiscard]] ShaderProgram Unlit();
[[nodiscard]] ShaderProgram DepthOnly();

} // namespace quendari::gfx::shaders
