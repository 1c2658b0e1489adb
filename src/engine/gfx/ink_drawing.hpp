#pragma once

#include "engine/gfx/coverage_atlas.hpp"
#include "engine/gfx/quad_writer.hpp"

namespace quendari::gfx {

/// Draws glyphs and painted shapes from rasters that are made once.
///
/// At the panel's own scale, upright or in quarter turns, a raster has exactly the surface's pixels. Under any other
/// transform it comes from a ladder of somewhat larger sizes and is filtered down, so an animation reuses a few.
class InkDrawing {
public:
    explicit InkDrawing(QuadWriter& out) : _out(out) {}

    void Text(const TextLayout& text, Vec2 origin, Colour colour);
    void Painting(const Painter& painting, Vec2 origin);

    /// Draws all the quads written so far.
    void Flush();

private:
    template <class Rasterise>
    [[nodiscard]] CoverageAtlas::Pieces Lookup(CoverageAtlas& atlas, std::uint64_t key, Rasterise rasterise);
    void Write(CoverageAtlas& atlas, CoverageAtlas::Pieces pieces, const Affine& toSurface, Rgba8 colour);

    QuadWriter& _out;
    Rasteriser _rasteriser;
    CoverageAtlas _glyphs;
    /// Apart from the glyphs, which a drawing that changes every frame would otherwise keep pushing out.
    CoverageAtlas _shapes;
};

} // namespace quendari::gfx
