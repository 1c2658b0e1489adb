/*
 * Turns PNG bytes into 8-bit RGBA pixels and back, converts pixels to and from float colours, and
 * filters an image down to half size. Decoding and encoding both pass through FlipRows, since stb
 * puts the top row first and Image keeps the bottom row at 0. The stb functions are compiled in
 * here as static, so their names cannot clash with another copy at link time.
 */
#include "engine/gfx/image.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <memory>

namespace quendari::gfx {
namespace {

constexpr int Channels = 4;
constexpr float Steps = 255;

// The test also sends NaN to 0. Capping at 1 before scaling keeps the cast in range: 0.5 gives
// 127.5, which rounds to 128, and 3 gives 255.
std::uint8_t ToByte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 1.0f) * Steps)) : 0;
}

/// Where one new pixel samples along a side: two neighbours and the share of the second.
struct Tap {
    int first;
    int second;
    float weight;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps(to);
    for (int i = 0; i < to; ++i) {
        const float at = (i + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const int first = std::clamp(static_cast<int>(std::floor(at)), 0, from - 1);
        // On a side of one pixel both neighbours are pixel 0.
        taps[i] = {first, std::min(first + 1, from - 1), std::clamp(at - static_cast<float>(first), 0.0f, 1.0f)};
    }
    return taps;
}

} // namespace

Image HalfSize(const Image& image) {
    Image half(std::max(image.Width() / 2, 1), std::max(image.Height() / 2, 1));
    const std::vector<Tap> across = TapsAlong(image.Width(), half.Width());
    const std::vector<Tap> down = TapsAlong(image.Height(), half.Height());
    const auto mix = [](float a, float b, float weight) { return a + (b - a) * weight; };
    for (int y = 0; y < half.Height(); ++y) {
        const Tap& row = down[y];
        for (int x = 0; x < half.Width(); ++x) {
            const Tap& column = across[x];
            const std::array<Rgba8, 4> near{image.At(column.first, row.first), image.At(column.second, row.first),
                                            image.At(column.first, row.second), image.At(column.second, row.second)};
            // Mixes along both rows, then between them, and rounds once at the end.
            const auto channel = [&](std::uint8_t Rgba8::*part) {
                const float low = mix(near[0].*part, near[1].*part, column.weight);
                const float high = mix(near[2].*part, near[3].*part, column.weight);
                return static_cast<std::uint8_t>(std::lround(mix(low, high, row.weight)));
            };
            half.Pixels()[static_cast<std::size_t>(y) * half.Width() + x] = {channel(&Rgba8::r), channel(&Rgba8::g),
                                                                             channel(&Rgba8::b), channel(&Rgba8::a)};
        }
    }
    return half;
}

Rgba8 Rgba8::From(Colour colour) {
    return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
}

Colour Rgba8::ToColour() const {
    return {r / Steps, g / Steps, b / Steps, a / Steps};
}

Image::Image(int width, int height, Rgba8 fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

std::size_t Image::Index(int x, int y) const {
    assert(x >= 0 && x < _width && y >= 0 && y < _height);
    return static_cast<std::size_t>(y) * _width + x;
}

// Swaps rows from the outside in; with an odd height the middle row stays put.
void Image::FlipRows() {
    for (int y = 0; y < _height / 2; ++y) {
        Rgba8* row = &_pixels[Index(0, y)];
        std::swap_ranges(row, row + _width, &_pixels[Index(0, _height - 1 - y)]);
    }
}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb expand grey or opaque files, so the buffer matches Rgba8
    // byte for byte.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, Channels),
        stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    Image image(width, height);
    std::memcpy(static_cast<void*>(image._pixels.data()), decoded.get(), image.Pixels().size_bytes());
    image.FlipRows();
    return image;
}

std::string Image::EncodePng() const {
    // The flip works in place, so it needs a copy.
    Image topFirst = *this;
    topFirst.FlipRows();
    std::string file;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // The last argument is the row stride in bytes. If stb fails it does not call append, and the
    // result is an empty string.
    stbi_write_png_to_func(append, &file, _width, _height, Channels, topFirst._pixels.data(), _width * Channels);
    return file;
}

} // namespace quendari::gfx
