#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace quendari::gfx {

/// Whether the current context lists an extension whose name holds `name`.
[[nodiscard]] inline bool HasExtension(std::string_view name) {
    const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return list != nullptr && std::string_view(list).find(name) != std::string_view::npos;
}

/// Mesa's software renderer: it compiles every fixed-function step that it runs as a shader, on the first use.
[[nodiscard]] inline bool IsSoftwareRenderer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer != nullptr && std::string_view(renderer).starts_with("llvmpipe");
}

[[nodiscard]] inline bool HasHalfFloatTargets() {
    return HasExtension("color_buffer_float") || HasExtension("color_buffer_half_float");
}

} // namespace quendari::gfx
