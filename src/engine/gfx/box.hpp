#pragma once

#include "base/colour.hpp"
#include "base/geometry.hpp"

namespace quendari::gfx {

/// A radius is limited to half the shorter side of its box, so a huge one makes a pill.
struct CornerRadii {
    float topLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
    float bottomLeft = 0;

    [[nodiscard]] static constexpr CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
    bool operator==(const CornerRadii&) const = default;
};

template <class T>
struct Sides {
    T left = {};
    T top = {};
    T right = {};
    T bottom = {};

    [[nodiscard]] static constexpr Sides All(T value) { return {value, value, value, value}; }
    bool operator==(const Sides&) const = default;
};

struct RoundedRect {
    Rect rect = {};
    CornerRadii radii = {};

    /// The same shape with radii that fit.
    [[nodiscard]] RoundedRect Fitted() const;
    /// What a border of these widths leaves inside.
    [[nodiscard]] RoundedRect Inside(const Sides<float>& widths) const;
    [[nodiscard]] bool Contains(Vec2 point) const;
    /// Negative inside. The radii must fit.
    [[nodiscard]] float DistanceTo(Vec2 point) const;
};

struct Border {
    Sides<float> widths = {};
    Sides<Colour> colours = {};
};

enum class ImageFit : std::uint8_t { Stretch, Tile, Cover, Contain, NineSlice };

struct ImageStyle {
    ImageFit fit = ImageFit::Stretch;
    Colour tint = {1, 1, 1, 1};
    Vec2 tileSize = {};       ///< Tile: the size of one tile; zero takes the texture's. Tiles start at the top left.
    Sides<float> slices = {}; ///< NineSlice: the borders, in texels.
    float sliceScale = 1;     ///< NineSlice: units to a texel.
};

} // namespace quendari::gfx
