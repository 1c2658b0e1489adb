/*
 * Paints the textures of the board scene pixel by pixel from formulas, and hands each finished
 * image to Texture::Create. The small pictures are functions of a pixel's position alone. The mat
 * costs more, so MatBorder first paints one period of its frieze and a coarse grid of grain, and
 * then looks both up for the pixels outside the board. Rows count from the bottom of the picture,
 * which is how DieAtlas and the texture cells of the die mesh come to agree.
 */
#include "art/models/stage_textures.hpp"

#include "art/kit/ornament.hpp"
#include "art/kit/palette.hpp"
#include "base/geometry.hpp"
#include "engine/gfx/noise.hpp"

#include <algorithm>

namespace quendari::StageKit {
namespace {

using gfx::Image;
using gfx::Perlin;
using gfx::Texture;

// The same colours are defined in two places, and a change to only one of them stops the build
// here.
static_assert(Cosmetics::Ink == Design::Ink && Cosmetics::Lacquer == Design::Lacquer &&
              Cosmetics::Gold == Design::Gold);

/// The centre of a pixel, from 0 to 1 across a picture of `size` pixels.
Vec2 PixelCentre(int x, int y, int size) {
    return Vec2{x + 0.5f, y + 0.5f} / static_cast<float>(size);
}

/// 0 in the middle of the picture and 1 in the middle of each edge.
float DistanceFromMiddle(Vec2 uv) {
    // The corners lie beyond 1, at about 1.41, so a fade that ends at 1 leaves them empty as well.
    return 2 * Distance(uv, {0.5f, 0.5f});
}

Colour Wood(Vec2 uv) {
    constexpr Colour Dark{0.105f, 0.066f, 0.043f};
    constexpr Colour Light{0.235f, 0.15f, 0.092f};
    // The sine draws 19 streaks across the picture, and the noise, which changes slowly along y,
    // bends them like grain.
    const float wave = 0.5f + 0.5f * std::sin((6 * Perlin(3 * uv.x, 0.6f * uv.y) + 38 * uv.x) * Pi);
    const float fibre = Perlin(120 * uv.x, 6 * uv.y) - 0.5f;
    const float edge = Clamp01(SmoothStep(0.25f, 1.05f, DistanceFromMiddle(uv)));
    // Cubing the wave keeps the light streaks narrow: halfway up, at 0.5, it adds only an eighth
    // of its full share.
    return Lerp(Dark, Light, 0.35f + 0.35f * wave * wave * wave + 0.3f * fibre).Shaded(1 - 0.72f * edge);
}

/// The band of a mat round the board. One period of it is painted once, and then laid along all four sides.
class MatBorder {
public:
    // The period is fitted to the stretch from the middle of a side to where the frieze turns, so
    // two sides reach the corner at the same point of the pattern. A stretch of 3.3 holds 3
    // periods of 1.1. The strip has two columns to a pixel, and its two spare rows keep lookups at
    // the inner edge in range. The grid of grain is likewise larger than the mat, because Grain
    // reads the next point in both directions.
    MatBorder(int size, float matWorld, float boardWorld, const MatTheme& theme)
        : _theme(theme), _px(size / matWorld), _half(matWorld / 2), _margin((matWorld - boardWorld) / 2),
          _friezeInset(0.56f * _margin), _cell(WholePeriod(_half - _friezeInset)),
          _columns(std::max(CeilToInt(2 * _px * _cell), 8)), _grainSide(CeilToInt(matWorld / GrainStep) + 2) {
        for (int row = 0; row < CeilToInt(_px * _margin) + 2; ++row)
            for (int column = 0; column < _columns; ++column)
                _strip.push_back(Paint((column + 0.5f) / _columns, (row + 0.5f) / _px));
        for (int row = 0; row < _grainSide; ++row)
            for (int column = 0; column < _grainSide; ++column)
                _grain.push_back(0.9f + 0.2f * Perlin(0.19f * column, 0.19f * row));
    }

    /// Leaves a pixel under the board as it is.
    void PaintPixel(int x, int y, gfx::Rgba8& pixel) const {
        const Vec2 fromCorner = Vec2{x + 0.5f, y + 0.5f} / _px;
        const Vec2 world = fromCorner - Vec2{_half, _half};
        // The larger coordinate decides, so lines of equal inset are squares parallel to the mat's
        // edge.
        const float inset = _half - std::max(std::abs(world.x), std::abs(world.y));
        if (inset >= _margin) return;

        // On the left and right sides the pattern runs along y, and on the other two along x.
        const float along = (std::abs(world.x) > std::abs(world.y) ? world.y : world.x) / _cell;
        // Repeat brings negative positions into the period too. The cap covers a rounding up to
        // the column count, which would read from the next row.
        const int column = std::min(static_cast<int>(Repeat(along, 1) * _columns), _columns - 1);
        // A pixel centre 3.5 pixels from the edge reads row 3, which was painted for that same
        // distance. Grain is applied here and not in the strip, so that it does not repeat with
        // the frieze.
        const Colour colour = _strip[static_cast<int>(_px * inset) * _columns + column].Shaded(Grain(fromCorner));
        pixel = {Truncate(colour.r), Truncate(colour.g), Truncate(colour.b), 255};
    }

private:
    static constexpr float GrainStep = 0.1f;

    /// The period nearest to 0.95 that fits a whole number of times between the middle of a side and its corner.
    static float WholePeriod(float length) { return length / std::max(RoundToInt(length / 0.95f), 1); }
    // Grain can push a channel above 1, hence the cap. A negative channel has no valid conversion
    // and must not get here.
    static std::uint8_t Truncate(float channel) { return static_cast<std::uint8_t>(std::min(channel * 255, 255.f)); }

    /// `along` is in periods, `inset` in world units from the outer edge.
    Colour Paint(float along, float inset) const {
        // Distances passed to cover are positive inside a shape, so each formula below is a
        // half-width minus a distance.
        const auto cover = [&](float distance) { return Ornament::Cov(distance, _px); };
        const float across = inset - _friezeInset;
        // Negative within the frieze, which is half a period wide. With a margin of 2 and a period
        // of 1 it runs from inset 0.87 to 1.37.
        const float outsideFrieze = std::abs(across) - 0.25f * _cell;
        const float frieze = cover(-outsideFrieze);
        // The absolute value of the distance gives a line on both sides of the frieze; the second
        // term adds one more near the rim.
        const float lines =
            std::max(cover(0.02f - std::abs(outsideFrieze - 0.04f)), cover(0.024f - std::abs(inset - 0.22f * _margin)));

        // The motif is worked out only where the frieze has some cover, as elsewhere it would be
        // multiplied by 0.
        const float motif = frieze > 0 ? 0.75f * frieze * Ornament::Motif(along, across / _cell, _px * _cell) : 0;
        const Colour ornamented = Lerp(_theme.ground, _theme.line.Shaded(0.92f), motif);
        return Lerp(Lerp(ornamented, _theme.rim, cover(0.16f * _margin - inset)), _theme.line, lines);
    }

    float Grain(Vec2 fromCorner) const {
        // Blends the four grid points around the place, which is cheaper than asking for noise at
        // each pixel.
        const Vec2 place = fromCorner / GrainStep;
        const int column = static_cast<int>(place.x);
        const int row = static_cast<int>(place.y);
        const float* below = &_grain[row * _grainSide + column];
        const float* above = below + _grainSide;
        const float right = place.x - column;
        return LerpUnclamped(LerpUnclamped(below[0], below[1], right), LerpUnclamped(above[0], above[1], right),
                             place.y - row);
    }

    // Held by reference, so the theme must outlive the border. The members below are initialised
    // in this order and several are computed from earlier ones, so the order must stay.
    const MatTheme& _theme;
    float _px; ///< Pixels to a world unit.
    float _half;
    float _margin;
    float _friezeInset;
    float _cell; ///< The period of the frieze.
    int _columns;
    int _grainSide;
    std::vector<Colour> _strip;
    std::vector<float> _grain;
};

// The value must be from 1 to 6, as it indexes the table of pips directly.
Colour DieFace(int value, Vec2 uv, int size, const DiceSkin& skin) {
    // Which of the nine places, read like a page, each value fills.
    constexpr std::string_view PipsOf[] = {"4", "08", "048", "0268", "02468", "023568"};
    constexpr float PipSpacing = 0.23f;
    const float radius = value == 1 ? 0.13f : 0.085f;
    const Colour pip = value == 1 ? skin.one : skin.pip;

    const float fromEdge = std::min({uv.x, 1 - uv.x, uv.y, 1 - uv.y});
    Colour colour = Lerp(skin.edge, skin.body, SmoothStep(0, 1, fromEdge / 0.12f));
    for (char digit : PipsOf[value - 1]) {
        const int place = digit - '0';
        const int column = place % 3 - 1;
        // Rows are read downwards while uv.y grows upwards, hence the minus below. Place 8 is
        // column 1 and row 1, which puts the pip at (0.73, 0.27).
        const int row = place / 3 - 1;
        const float distance = Distance(uv, {0.5f + PipSpacing * column, 0.5f - PipSpacing * row});
        // The pip is darker in its middle, like a hollow. The last factor grows from 0 at the rim
        // to 1 about a pixel further in, which smooths the outline.
        colour = Lerp(colour, pip.Shaded(Lerp(0.75f, 1, distance / radius)), (radius - distance) * size * 0.9f);
    }
    return colour.WithAlpha(1);
}

} // namespace

gfx::TexturePtr TableTexture(int size) {
    const auto shade = [&](float x, float y) { return Wood(Vec2{x, y} / static_cast<float>(size)); };
    return Texture::Create(Image::Generate(size, size, shade), {.mipmaps = true, .anisotropy = 4});
}

gfx::TexturePtr LacquerMat(int size, float matWorld, float boardWorld, const MatTheme& theme) {
    const MatBorder border(size, matWorld, boardWorld, theme);
    // Starts in the plain ground colour, since the border skips the pixels under the board.
    Image mat(size, size, gfx::Rgba8::From(theme.ground.WithAlpha(1)));
    gfx::Rgba8* pixel = mat.Pixels().data();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) border.PaintPixel(x, y, *pixel++);
    return Texture::Create(std::move(mat), {.mipmaps = true, .anisotropy = 8});
}

gfx::TexturePtr BlobTexture(int size) {
    return Texture::Create(Image::Generate(size, size, [&](int x, int y) {
        const float strength = SmoothStep(0.85f, 0, DistanceFromMiddle(PixelCentre(x, y, size)));
        // Squaring softens the outer part of the spot: a strength of 0.5 becomes an alpha of 0.25.
        return Colour::White.WithAlpha(strength * strength);
    }));
}

gfx::TexturePtr RingTexture(int size) {
    const auto shade = [&](int x, int y) {
        const float distance = DistanceFromMiddle(PixelCentre(x, y, size));
        // The ring is brightest at 0.78 of the way to the edge and fades out 0.11 to either side,
        // so it stays within the picture.
        const float ring = SmoothStep(1, 0, std::abs(distance - 0.78f) / 0.11f);
        return Colour::White.WithAlpha(ring + 0.35f * SmoothStep(0.8f, 0, distance));
    };
    return Texture::Create(Image::Generate(size, size, shade), {.mipmaps = true});
}

gfx::TexturePtr DieAtlas(int face, const DiceSkin& skin) {
    const auto shade = [&](int x, int y) {
        // With faces of 64 pixels, x = 70 and y = 10 give 1 + 4 = 5.
        const int value = x / face + (y < face ? 4 : 1);
        return DieFace(value, PixelCentre(x % face, y % face, face), face, skin);
    };
    return Texture::Create(Image::Generate(3 * face, 2 * face, shade), {.mipmaps = true, .anisotropy = 4});
}

} // namespace quendari::StageKit
