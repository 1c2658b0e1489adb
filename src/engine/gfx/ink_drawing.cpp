#include "engine/gfx/ink_drawing.hpp"

#include <algorithm>
#include <cmath>

namespace quendari::gfx {
namespace {

/// Exact rasters are made for this many positions within a pixel, each way.
constexpr int Phases = 4;
/// Glyph sizes are rounded to this fraction of a pixel.
constexpr float SizeSteps = 16;
/// Above this many pixels across, neither a phase nor oversampling can be seen.
constexpr float FineDetail = 64;
constexpr float Oversampling = 1.4f;
constexpr float SmallestRaster = 8;
constexpr float LargestGlyph = 512;
constexpr float LargestShape = 3072;

/// The pixel grid that something is rasterised on.
struct Grid {
    float scale = 1; ///< Raster pixels to a unit.
    Vec2 origin;     ///< Where the drawing's origin lies on the grid.
    Affine toSurface;
    bool exact = false;
};

/// `size` is how many units the thing measures, and `largest` how many pixels it may take.
Grid GridFor(const QuadWriter& out, Vec2 origin, float size, float largest) {
    const Affine transform = out.toSurface * Affine::Translation(origin);
    const float across = Vec2{transform.a, transform.b}.Length();
    const float down = Vec2{transform.c, transform.d}.Length();
    const auto isPanelScale = [&](float scale) { return std::abs(scale / out.pixelsPerUnit - 1) < 1e-3f; };
    if (KeepsAxes(transform) && isPanelScale(across) && isPanelScale(down) && size * across <= largest) {
        const auto unit = [across](float value) { return std::round(value / across); };
        const Affine turn{unit(transform.a), unit(transform.b), unit(transform.c), unit(transform.d)};
        return {out.pixelsPerUnit, turn.Inverse().Apply({transform.tx, transform.ty}), turn, true};
    }
    const float shown = size * std::max(across, down);
    const float wanted = std::max(shown < FineDetail ? shown * Oversampling : shown, SmallestRaster);
    const float rung = std::exp2(std::ceil(2 * std::log2(wanted)) / 2);
    const float scale = std::min(rung, largest) / size;
    return {scale, {}, transform * Affine::Scaling({1 / scale, 1 / scale})};
}

/// A coordinate as a whole pixel and the nearest of some steps within it.
struct Snapped {
    float pixel = 0;
    int phase = 0;

    Snapped(float value, int phases) {
        const float steps = std::floor(value * phases + 0.5f);
        pixel = std::floor(steps / phases);
        phase = static_cast<int>(steps - pixel * phases) * (Phases / phases);
    }

    [[nodiscard]] float Shift() const { return static_cast<float>(phase) / Phases; }
};

/// Blending in sRGB values makes thin light strokes look weak, so partly covered pixels of text get a little more.
Coverage Strengthened(Coverage coverage) {
    for (std::uint8_t& pixel : std::span(coverage.pixels, static_cast<std::size_t>(coverage.width) * coverage.height)) {
        pixel += pixel * (UINT8_MAX - pixel) / (3 * UINT8_MAX);
    }
    return coverage;
}

} // namespace

template <class Rasterise>
CoverageAtlas::Pieces InkDrawing::Lookup(CoverageAtlas& atlas, std::uint64_t key, Rasterise rasterise) {
    if (const auto found = atlas.Find(key)) {
        return *found;
    }
    const Coverage coverage = rasterise();
    if (const auto added = atlas.Add(key, coverage)) {
        return *added;
    }
    Flush();
    atlas.Clear();
    return atlas.Add(key, coverage).value_or(CoverageAtlas::Pieces{});
}

void InkDrawing::Write(CoverageAtlas& atlas, CoverageAtlas::Pieces pieces, const Affine& toSurface, Rgba8 colour) {
    for (const AtlasPiece& piece : pieces) {
        _out.Write({CornersOf(piece.place, toSurface), piece.uv, colour, &atlas.Sheet()});
    }
}

void InkDrawing::Text(const TextLayout& text, Vec2 origin, Colour colour) {
    const float size = text.Style().size;
    const Rect bounds = Affine::Translation(origin).Bounds(text.Bounds()).Inflated(size);
    const Rgba8 faded = _out.Faded(colour);
    if (faded.a == 0 || !(size > 0) || !_out.IsVisible(bounds)) {
        return;
    }
    const Grid grid = GridFor(_out, origin, size, LargestGlyph);
    const auto sizeKey = static_cast<std::uint64_t>(std::lround(size * grid.scale * SizeSteps));
    const float pixelsPerEm = sizeKey / SizeSteps;
    const int phases = pixelsPerEm < FineDetail ? Phases : 1;
    for (const PlacedGlyph& glyph : text.Glyphs()) {
        Vec2 at = grid.origin + glyph.position * grid.scale;
        Snapped x(0, 1);
        if (grid.exact) {
            x = Snapped(at.x, phases);
            at = {x.pixel, Snapped(at.y, 1).pixel};
        }
        const std::uint64_t key = sizeKey << 32 | glyph.face << 24 | x.phase << 16 | glyph.index;
        const auto rasterise = [&] { return Strengthened(_rasteriser.Glyph(glyph, pixelsPerEm, {x.Shift(), 0})); };
        Write(_glyphs, Lookup(_glyphs, key, rasterise), grid.toSurface * Affine::Translation(at), faded);
    }
}

void InkDrawing::Painting(const Painter& painting, Vec2 origin) {
    for (const PaintedShape& shape : painting.Shapes()) {
        const Rgba8 faded = _out.Faded(shape.colour);
        if (faded.a == 0 || shape.bounds.IsEmpty() ||
            !_out.IsVisible(Affine::Translation(origin).Bounds(shape.bounds))) {
            continue;
        }
        const Grid grid = GridFor(_out, origin, std::max(shape.bounds.width, shape.bounds.height), LargestShape);
        const Snapped x(grid.origin.x, Phases);
        const Snapped y(grid.origin.y, Phases);
        const auto scaleKey = static_cast<std::uint64_t>(grid.scale * 0x10000);
        const std::uint64_t key = shape.hash + ((scaleKey * Phases + x.phase) * Phases + y.phase);
        const auto rasterise = [&] {
            return _rasteriser.Shape(shape, painting.Steps(shape), grid.scale, {x.Shift(), y.Shift()});
        };
        Write(_shapes, Lookup(_shapes, key, rasterise), grid.toSurface * Affine::Translation({x.pixel, y.pixel}),
              faded);
    }
}

void InkDrawing::Flush() {
    _glyphs.Upload();
    _shapes.Upload();
    _out.batch.Flush();
}

} // namespace quendari::gfx
