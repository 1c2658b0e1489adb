#pragma once

#include "engine/gfx/box.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

namespace quendari::gfx {
class Texture;
}

namespace quendari::ui {

/// A distance in panel units, in percent of the parent, or left to the layout. Plain numbers are panel units.
struct Length {
    enum class Unit : std::uint8_t { Auto, Units, Percent };

    constexpr Length() = default;
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    constexpr Length(Number number, Unit in = Unit::Units) : value(static_cast<float>(number)), unit(in) {}

    /// In panel units, with `whole` as 100 %. Auto gives 0.
    [[nodiscard]] constexpr float Of(float whole) const { return unit == Unit::Percent ? value * whole / 100 : value; }
    bool operator==(const Length&) const = default;

    float value = 0;
    Unit unit = Unit::Auto;
};

inline constexpr Length Auto;
constexpr Length Percent(float value) {
    return {value, Length::Unit::Percent};
}

struct LengthPair {
    Length x;
    Length y;

    bool operator==(const LengthPair&) const = default;
};

enum class Side : std::uint8_t { Top, Right, Bottom, Left };

using gfx::Sides;

template <class T>
constexpr Sides<T> WithSide(Sides<T> sides, Side side, T value) {
    (side == Side::Top      ? sides.top
     : side == Side::Right  ? sides.right
     : side == Side::Bottom ? sides.bottom
                            : sides.left) = value;
    return sides;
}

enum class Direction : std::uint8_t { Column, ColumnReverse, Row, RowReverse };
enum class Align : std::uint8_t { Auto, Start, Centre, End, Stretch };
enum class Justify : std::uint8_t { Start, Centre, End, SpaceBetween, SpaceAround, SpaceEvenly };

/// Where a text sits in its element's content rectangle.
enum class Anchor : std::uint8_t {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight,
};

using TexturePtr = std::shared_ptr<gfx::Texture>;

using Fit = gfx::ImageFit;

/// A picture over the background colour and under the border, cut to the rounded corners.
struct BackgroundImage {
    TexturePtr texture;
    Fit fit = Fit::Stretch;
    Vec2 tileSize{};
    float slice = 0;

    bool operator==(const BackgroundImage&) const = default;
};

/// The part of a style that passes down to children, resolved.
struct TextStyle {
    Colour colour = Colour::Black;
    float size = 14;
    Anchor anchor = Anchor::UpperLeft;
    bool bold = false;
    bool wrap = false;

    bool operator==(const TextStyle&) const = default;
};

/// The properties that can glide to a new value; combine them with `|`.
enum class Animated : std::uint8_t {
    None = 0,
    Background = 1 << 0,
    BorderColour = 1 << 1,
    BorderWidth = 1 << 2,
    Opacity = 1 << 3,
    Translate = 1 << 4,
    Scale = 1 << 5,
    Rotate = 1 << 6,
};

constexpr Animated operator|(Animated a, Animated b) {
    return static_cast<Animated>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// The values of the Animated properties.
struct Appearance {
    Colour background = Colour::Clear;
    Sides<Colour> borderColour = Sides<Colour>::All(Colour::Clear);
    Sides<float> borderWidth;
    float opacity = 1;
    LengthPair translate{0, 0};
    Vec2 scale{1, 1};
    float rotate = 0;
};

/// Everything set on one element. Sizes include padding and border. It is written through the setters of Fluent.
struct Style : Appearance {
    bool displayed = true;
    bool absolute = false;
    bool flexWrap = false;
    Direction direction = Direction::Column;
    Justify justifyContent = Justify::Start;
    Align alignItems = Align::Stretch;
    Align alignSelf = Align::Auto;
    Align alignContent = Align::Start;
    float grow = 0;
    float shrink = 1;
    float gap = 0;
    Length basis;
    Length width, height;
    Length minWidth, minHeight;
    Length maxWidth, maxHeight;
    Sides<Length> inset;
    Sides<Length> margin = Sides<Length>::All(0);
    Sides<Length> padding = Sides<Length>::All(0);

    bool visible = true;
    bool clip = false;
    gfx::CornerRadii radius;
    BackgroundImage image;
    Colour tint = Colour::White;
    LengthPair origin{Percent(50), Percent(50)};

    std::optional<Colour> textColour;
    std::optional<float> fontSize;
    std::optional<Anchor> textAlign;
    std::optional<bool> bold;
    std::optional<bool> wrap;
    bool ellipsis = false;

    Animated transition = Animated::None;
    float transitionSeconds = 0;
};

} // namespace quendari::ui
