#pragma once

#include "engine/gfx/render_target.hpp"
#include "engine/gfx/scene/space.hpp"

#include <initializer_list>
#include <vector>

namespace quendari::gfx {

/// Whether the current context can draw into half-float targets. False without a context.
[[nodiscard]] bool CanDrawHalfFloats();

/// A fragment shader that is run over a whole surface. It reads `in vec2 vUv`, with v upwards, and writes
/// `out vec4 oColour`. It needs no GL context until it is used, and outlives a lost one.
class ImagePass {
public:
    enum class Blend : std::uint8_t { Replace, Add };

    /// Names are string literals.
    struct Sampler {
        const char* name;
        Texture& texture;
    };
    struct Value {
        const char* name;
        Vec4 value;
    };

    explicit ImagePass(std::string_view fragmentSource);

    /// False when the device cannot run the shader.
    [[nodiscard]] bool IsUsable();
    void Draw(Surface& target, std::initializer_list<Sampler> samplers, std::initializer_list<Value> values = {},
              Blend blend = Blend::Replace);

private:
    void Use();
    int Location(const char* name);

    ShaderProgram _program;
    GlObject _noVertices{GlObject::Kind::VertexArray};
    std::vector<std::pair<std::string_view, int>> _locations;
    bool _linked = false;
};

} // namespace quendari::gfx
