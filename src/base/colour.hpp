/*
 * Holds a colour as four floats and does its arithmetic channel by channel. The operators here do
 * not clamp, so shading or mixing can leave 0 to 1.
 */
#pragma once

#include "base/maths.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quendari {

/// sRGB values and straight alpha, each 0 to 1.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Colour is still incomplete here, so its constants can only be declared, and are defined
    // below.
    static const Colour Clear, White, Black;

    /// From 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds before the mask: 0xFF8000 splits into 255, 128 and 0, or 1, about 0.502
        // and 0.
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }

    /// From "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Colour> Parse(std::string_view text);

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Colour Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Colour operator*(Colour tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour Colour::Clear{0, 0, 0, 0};
inline constexpr Colour Colour::White{1, 1, 1, 1};
inline constexpr Colour Colour::Black{0, 0, 0, 1};

// Alpha moves like the rest, so going to Clear also darkens the colour; WithAlpha changes alpha
// alone.
constexpr Colour Lerp(Colour from, Colour to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace quendari
