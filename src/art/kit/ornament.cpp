/*
 * Computes textures pixel by pixel from formulas over the unit square. `Shaded` turns a colour
 * function into a texture, and the makers differ in the function they pass: layered noise for the
 * overlays, distances to shapes for the lattice, distance from the centre or the edges for the
 * rest. Textures that repeat must be built from functions with a period of 1 in both directions.
 */
#include "art/kit/ornament.hpp"

#include "base/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quendari::Ornament {
namespace {

constexpr gfx::TextureOptions Seamless{.wrap = gfx::Wrap::Repeat, .mipmaps = true};

// A fixed pseudo-random value from 0 to 1 for each cell corner. The arithmetic is unsigned, so
// overflow simply wraps, and the same corner gives the same value every time.
float Hash(int x, int y) {
    std::uint32_t a = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    a = (a ^ a >> 13) * 1274126177u;
    return static_cast<float>(a >> 16 ^ (a & 0xFFFFFF)) / 0xFFFFFF;
}

/// Value noise over the unit tile, cut into a whole number of cells each way so that it repeats.
float PNoise(float u, float v, int cellsX, int cellsY) {
    // With 2 cells, u = 0.75 gives x = 1.5: halfway between column 1 and column 2, which wraps to
    // column 0. That wrap is what closes the seam.
    const float x = u * cellsX;
    const float y = v * cellsY;
    const int column = FloorToInt(x);
    const int row = FloorToInt(y);
    const auto along = [&](int atRow) {
        const int wrapped = Wrap(atRow, cellsY);
        return SmoothStep(Hash(Wrap(column, cellsX), wrapped), Hash(Wrap(column + 1, cellsX), wrapped), x - column);
    };
    return SmoothStep(along(row), along(row + 1), y - row);
}

float FromNearestWhole(float value) {
    return value - std::nearbyint(value);
}

/// `shade(u, v)` colours each pixel from its centre's place in the unit square, v upwards.
template <class Shade>
gfx::TexturePtr Shaded(int size, gfx::TextureOptions options, Shade shade) {
    const auto pixel = [&](int column, int row) { return shade((column + 0.5f) / size, (row + 0.5f) / size); };
    return gfx::Texture::Create(gfx::Image::Generate(size, size, pixel), options);
}

Vec2 Centred(float u, float v) {
    return {2 * u - 1, 2 * v - 1};
}

/// `noise(u, v)` gives 0 to 1; below a half it darkens by up to `dark`, above it lightens by up to `light`.
gfx::TexturePtr Overlay(int size, float (*noise)(float, float), float dark, float light) {
    constexpr float Contrast = 2.4f;
    return Shaded(size, Seamless, [=](float u, float v) {
        // A noise of 0.25 becomes -0.6, which with a `dark` of 0.26 is black at alpha 0.156.
        const float shade = Clamp((noise(u, v) - 0.5f) * Contrast, -1, 1);
        return shade < 0 ? Colour::Black.WithAlpha(-shade * dark) : Colour::White.WithAlpha(shade * light);
    });
}

float GrainNoise(float u, float v) {
    // Adding u inside the sine makes one full turn across the tile, so the wave meets itself at
    // the seam.
    const float waved = v + 0.004f * std::sin(Tau * (PNoise(u, v, 2, 3) + u));
    // Few cells along u and many along v stretch the noise into streaks. The weights add up to 1,
    // which keeps the result in the range `Overlay` expects.
    return 0.58f * PNoise(u, waved, 2, 72) + 0.3f * PNoise(u, waved, 6, 110) + 0.12f * PNoise(u, waved, 1, 9);
}

float FibreNoise(float u, float v) {
    return 0.5f * PNoise(u, v, 96, 96) + 0.3f * PNoise(u, v, 6, 64) + 0.2f * PNoise(u, v, 5, 5);
}

} // namespace

float Smooth(float edge0, float edge1, float x) {
    return SmoothStep(0, 1, InverseLerp(edge0, edge1, x));
}

float Cov(float signedDistance, float px) {
    // Gives an edge one pixel wide: 0.5 on the outline, 1 from half a pixel inside, 0 from half a
    // pixel outside.
    return Clamp01(signedDistance * px + 0.5f);
}

float Motif(float x, float y, float px) {
    const Vec2 inCell{x - std::floor(x), y - std::floor(y)};
    const Vec2 toCorner{FromNearestWhole(inCell.x), FromNearestWhole(inCell.y)};
    const Vec2 toCentre = inCell - Vec2{0.5f, 0.5f};
    // Rosettes sit at the corners and the centre of the cell; the nearer one decides.
    const Vec2 toRosette = toCorner.Length() < toCentre.Length() ? toCorner : toCentre;
    const float distance = toRosette.Length();

    const float lobe = 0.5f + 0.5f * std::cos(8 * std::atan2(toRosette.y, toRosette.x));
    // The cosine makes eight petals, with a radius swinging between about 0.08 and 0.13.
    const float rosette = Cov(0.13f * (0.62f + 0.38f * lobe) - distance, px);
    const float ringCut = Cov(0.024f - std::abs(distance - 0.05f), px);

    // The factor is 1 / √2, which turns the offset in x + y or x - y into a distance at right
    // angles to the diagonal.
    const float toDiagonal = 0.7071f * std::min(std::abs(FromNearestWhole(inCell.x + inCell.y)),
                                                std::abs(FromNearestWhole(inCell.x - inCell.y)));
    const float diagonals = Cov(0.01f - toDiagonal, px) * Cov(distance - 0.17f, px);

    // The sum of the two offsets is 0 at the middle of an edge, and its level lines are diamonds.
    const float toDiamond =
        std::min(std::abs(toCentre.x) + std::abs(toCorner.y), std::abs(toCentre.y) + std::abs(toCorner.x));
    return std::max({rosette * (1 - ringCut), diagonals, Cov(0.045f - toDiamond, px)});
}

gfx::TexturePtr PatternTile(int size) {
    return Shaded(size, Seamless, [=](float u, float v) { return Colour::White.WithAlpha(Motif(u, v, size)); });
}

gfx::TexturePtr Vignette(int size, float strength) {
    return Shaded(size, {}, [=](float u, float v) {
        return Colour::Black.WithAlpha(SmoothStep(0, strength, Centred(u, v).Length() - 0.45f));
    });
}

gfx::TexturePtr Glow(int size, Colour colour) {
    return Shaded(size, {}, [=](float u, float v) {
        const float falloff = SmoothStep(1, 0, Centred(u, v).Length());
        return colour.WithAlpha(falloff * falloff * colour.a);
    });
}

gfx::TexturePtr WoodGrain(int size) {
    return Overlay(size, GrainNoise, 0.26f, 0.07f);
}

gfx::TexturePtr Fibre(int size) {
    return Overlay(size, FibreNoise, 0.09f, 0.08f);
}

gfx::TexturePtr InnerShadow(int size) {
    constexpr float Drop = 0.07f;
    constexpr float Reach = 0.22f;
    return Shaded(size, {}, [](float u, float v) {
        // v points upwards, so `Drop` thickens the top: the shadow reaches 0.29 in from the top,
        // 0.22 from the sides and 0.15 from the bottom.
        const float falloff = SmoothStep(1, 0, std::min({u, 1 - u, v + Drop, 1 - v - Drop}) / Reach);
        return Colour::Black.WithAlpha(falloff * falloff);
    });
}

gfx::TexturePtr Stud(int size) {
    constexpr Vec2 Highlight{-0.32f, 0.38f};
    return Shaded(size, {.mipmaps = true}, [=](float u, float v) {
        const Vec2 point = Centred(u, v);
        const float lit = 1 - Smooth(0, 0.85f, Distance(point, Highlight));
        const float grey = Clamp01(0.58f + 0.42f * lit - 0.34f * Smooth(0.62f, 1, point.Length()));
        // The centred square is 2 units wide, so one unit spans half the pixels.
        return Colour{grey, grey, grey, Cov(1 - point.Length(), size * 0.5f)};
    });
}

} // namespace quendari::Ornament
