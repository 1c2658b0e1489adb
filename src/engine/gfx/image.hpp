#pragma once

#include "base/colour.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendari::gfx {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Each channel is clamped to 0..1 and rounded to the nearest step.
    [[nodiscard]] static Rgba8 From(Colour colour);
    [[nodiscard]] Colour ToColour() const;

    bool operator==(const Rgba8&) const = default;
};

/// A picture in main memory, with straight alpha. Row 0 is the bottom row.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    /// `shade(x, y)` gives the Colour of each pixel.
    template <class Shade>
    [[nodiscard]] static Image Generate(int width, int height, Shade shade) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.Set(x, y, shade(x, y));
            }
        }
        return image;
    }

    /// Empty when the bytes are not a PNG file.
    [[nodiscard]] static std::optional<Image> DecodePng(std::string_view bytes);
    [[nodiscard]] std::string EncodePng() const;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] std::span<Rgba8> Pixels() { return _pixels; }
    [[nodiscard]] std::span<const Rgba8> Pixels() const { return _pixels; }

    [[nodiscard]] Rgba8 At(int x, int y) const { return _pixels[Index(x, y)]; }
    void Set(int x, int y, Colour colour) { _pixels[Index(x, y)] = Rgba8::From(colour); }

private:
    [[nodiscard]] std::size_t Index(int x, int y) const;
    void FlipRows();

    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
};

/// The next mipmap level: half as wide and as high, rounded down to at least 1, and filtered as a graphics device does
/// it, by sampling between the four nearest pixels at the centre of each new one.
[[nodiscard]] Image HalfSize(const Image& image);

} // namespace quendari::gfx
