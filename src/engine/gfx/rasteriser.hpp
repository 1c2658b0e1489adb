#pragma once

#include "engine/gfx/painter.hpp"
#include "engine/gfx/text_layout.hpp"

#include <memory>

namespace quendari::gfx {

/// How much of each pixel a shape covers, top row first. Its outermost pixels are always empty, so that filtering
/// fades out there.
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::uint8_t* pixels = nullptr;

    [[nodiscard]] bool IsEmpty() const { return width == 0; }
    [[nodiscard]] std::uint8_t* Row(int y) const { return pixels + static_cast<std::size_t>(y) * width; }
};

/// Turns glyphs and paths into exact, unhinted coverage. A result lasts until the next call.
class Rasteriser {
public:
    Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;
    ~Rasteriser();

    /// The glyph's origin lies at `shift`.
    [[nodiscard]] Coverage Glyph(const PlacedGlyph& glyph, float pixelsPerEm, Vec2 shift);
    /// A point p of the path lies at p * scale + shift.
    [[nodiscard]] Coverage Shape(const PaintedShape& shape, std::span<const PathStep> steps, float scale, Vec2 shift);

private:
    class Library;
    std::unique_ptr<Library> _library;
};

} // namespace quendari::gfx
