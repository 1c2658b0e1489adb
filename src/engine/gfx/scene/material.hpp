#pragma once

#include "base/colour.hpp"
#include "base/geometry.hpp"
#include "engine/gfx/texture.hpp"

namespace quendari::gfx {

enum class Shader : std::uint8_t {
    Lit,   ///< "Quendari/Lit": opaque, lit and shadowed.
    Unlit, ///< Blended by its alpha over everything lit; takes no light and casts no shadow.
};

/// How a surface looks. A plain value: copying one, or changing it every frame, costs no draw call.
struct Material {
    Shader shader = Shader::Lit;
    Colour colour = Colour::White; ///< Multiplies the texture. May exceed 1, to glow in a half-float target.
    TexturePtr texture;
    Vec2 tiling{1, 1}; ///< How often the texture repeats.
    float glossiness = 0.5f;
    float metallic = 0;
    float rimStrength = 0;
    float vertexAO = 0; ///< 1 multiplies the lighting by the vertex colour.

    bool operator==(const Material&) const = default;
};

} // namespace quendari::gfx
