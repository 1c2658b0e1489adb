#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <string_view>

namespace quendari::gfx {

enum class PixelFormat : std::uint8_t;

/// The sized internal format that a texture of `format` is stored in.
[[nodiscard]] GLenum StorageOf(PixelFormat format);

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

[[nodiscard]] inline bool HasPackedFloatTargets() {
    return HasExtension("color_buffer_float") || HasExtension("color_buffer_packed_float");
}

} // namespace quendari::gfx
