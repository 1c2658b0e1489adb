/*
 * Paints the cloth textures pixel by pixel from small functions of u and v, the position across
 * and along the picture. Cached hands the painting to a shared cache under a key, and the patterns
 * that take a colour put it in that key so that two colours do not share a picture.
 */
#include "art/models/chibi/cloth.hpp"

#include "art/models/picture_cache.hpp"

#include <algorithm>

namespace quendari::chibi {
namespace {

PictureCache& Textures() {
    static PictureCache textures;
    return textures;
}

template <class Pattern>
gfx::TexturePtr Cached(const std::string& key, int size, Pattern pattern) {
    return Textures().Get(key, [&] {
        // Samples at pixel centres, so at size 64 u and v run from 1/128 to 127/128 and the repeat
        // has no doubled edge.
        const auto pixel = [&](int x, int y) { return pattern((x + 0.5f) / size, (y + 0.5f) / size); };
        return gfx::Texture::Create(gfx::Image::Generate(size, size, pixel),
                                    {.wrap = gfx::Wrap::Repeat, .mipmaps = true, .anisotropy = 4});
    });
}

} // namespace

float Band(float x, float centre, float half) {
    // Takes the shorter way round the period: 0.95 and 0.05 are 0.1 apart, not 0.9.
    const float distance = std::abs(Repeat(x - centre + 0.5f, 1) - 0.5f);
    return SmoothStep(1, 0, InverseLerp(0.7f * half, half, distance));
}

gfx::TexturePtr Plaid(Colour colour) {
    return Cached("plaid" + ColourKey(colour), 64, [colour](float u, float v) {
        // Averaging makes a crossing of bands twice as strong as a single band, while taking the
        // larger value below keeps crossing lines no brighter than one.
        const float bands = (Band(u, 0.25f, 0.18f) + Band(v, 0.25f, 0.18f)) / 2;
        const float lines = 0.8f * std::max(Band(u, 0.72f, 0.035f), Band(v, 0.72f, 0.035f));
        return Lerp(Lerp(colour, colour.Shaded(0.55f), bands), Lerp(colour, Colour::White, 0.6f), lines);
    });
}

gfx::TexturePtr Acheik(Colour colour) {
    return Cached("acheik" + ColourKey(colour), 64, [colour](float u, float v) {
        // Whole numbers of waves and stripes make the edges meet when the texture repeats.
        const float across = Repeat(3 * (v + 0.08f * std::sin(2 * Tau * u) + 0.025f * std::sin(6 * Tau * u)), 1);
        // Comes first so that the gold line covers the seam at 0.45 from both sides.
        if (std::abs(across - 0.45f) < 0.04f) return Colour{0.95f, 0.78f, 0.35f};
        if (across < 0.45f) return colour;
        return across < 0.75f ? Lerp(colour, Colour::White, 0.45f) : colour.Shaded(0.65f);
    });
}

gfx::TexturePtr Weave() {
    return Cached("weave", 32, [](float u, float v) {
        constexpr float Strands = 8;
        // An even number of strands keeps the chequer in step across the repeat.
        const bool upright = (FloorToInt(Strands * u) + FloorToInt(Strands * v)) % 2 == 0;
        const float offCentre = std::abs(Repeat(Strands * (upright ? u : v), 1) - 0.5f);
        return Colour::White.Shaded((upright ? 1 : 0.86f) - 0.3f * offCentre);
    });
}

gfx::TexturePtr BagStripes() {
    return Cached("shanbag", 32, [](float, float v) {
        const float across = Repeat(3 * v, 1);
        if (across < 0.12f) return Colour{0.12f, 0.12f, 0.14f};
        if (across < 0.2f) return Colour{0.96f, 0.8f, 0.3f};
        return across < 0.28f ? Colour{0.2f, 0.55f, 0.4f} : Colour{0.8f, 0.2f, 0.18f};
    });
}

} // namespace quendari::chibi
