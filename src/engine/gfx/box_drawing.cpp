/*
 * Turns fills, borders and pictures into quads with masks for a QuadWriter. Fill and Picture send
 * their rectangles through Patches, which cuts them to the box and stretches the outer ones a
 * little so that the mask can fade the edge. Outline writes its own quads, one to a side, between
 * an outer mask and a hole. Sizes are in the caller's units until the toSurface transform is
 * applied, so anything that must be one pixel wide starts from PixelSize.
 */
#include "engine/gfx/box_drawing.hpp"

#include <algorithm>

namespace quendari::gfx::BoxDrawing {
namespace {

/// The whole of a texture, whose top is at v = 1.
constexpr Rect WholeTexture{0, 1, 1, -1};

/// The size of a pixel in the current units.
Vec2 PixelSize(const Affine& toSurface) {
    // Measures how long one unit becomes along each axis, and inverts it: at a scale of 2 a pixel
    // is 0.5 units.
    return {1 / Vec2{toSurface.a, toSurface.b}.Length(), 1 / Vec2{toSurface.c, toSurface.d}.Length()};
}

// Such a box has no partly covered pixels at its edges, so Patches can leave out the mask and the
// margin.
bool FillsWholePixels(const RoundedRect& box, const Affine& toSurface) {
    if (box.radii != CornerRadii{} || !KeepsAxes(toSurface)) {
        return false;
    }
    const Rect rect = toSurface.Bounds(box.rect);
    // Accepts an edge within 0.02 of a pixel boundary, which allows for rounding in the transform:
    // 10.01 passes, 10.5 does not.
    const auto isWhole = [](float edge) { return std::abs(edge - std::floor(edge + 0.5f)) < 0.02f; };
    return isWhole(rect.x) && isWhole(rect.y) && isWhole(rect.Right()) && isWhole(rect.Bottom());
}

/// Writes the rectangles that together cover one box, cut to its shape.
class Patches {
public:
    Patches(QuadWriter& out, const RoundedRect& box, Colour colour, Texture* texture) : _out(out), _rect(box.rect) {
        _quad.colour = out.Faded(colour);
        _quad.texture = texture;
        if (!FillsWholePixels(box, out.toSurface)) {
            // One mask serves all patches of the box, as _quad is reused for each of them.
            _quad.masks.Add(out.batch.AddMask(Mask::Of(box, out.toSurface)));
            _margin = PixelSize(out.toSurface) / 2;
        }
    }

    /// Shows `uv` at `place`. Where that reaches the box's edge, it runs on far enough for the edge to fade.
    void Add(const Rect& place, const Rect& uv) {
        // Also keeps the divisions by width and height below from dividing by zero.
        if (place.IsEmpty()) {
            return;
        }
        // An edge within a thousandth of a unit of the box's edge counts as reaching it, so
        // rounding cannot leave a patch without its margin. Edges further in stay exactly where
        // they are, so neighbours meet without overlapping.
        const Rect inner = _rect.Inflated(-1e-3f);
        const Rect shown = Rect::FromCorners(
            {place.x > inner.x ? place.x : _rect.x - _margin.x, place.y > inner.y ? place.y : _rect.y - _margin.y},
            {place.Right() < inner.Right() ? place.Right() : _rect.Right() + _margin.x,
             place.Bottom() < inner.Bottom() ? place.Bottom() : _rect.Bottom() + _margin.y});
        // The scale comes from the uncut place, so cutting a patch crops its picture and does not
        // squeeze it. A 64 wide tile with 20 units left in the box shows 20 / 64 = 0.3125 of the
        // texture.
        const Vec2 uvPerUnit{uv.width / place.width, uv.height / place.height};
        _quad.corners = CornersOf(shown, _out.toSurface);
        _quad.uv = {uv.x + (shown.x - place.x) * uvPerUnit.x, uv.y + (shown.y - place.y) * uvPerUnit.y,
                    shown.width * uvPerUnit.x, shown.height * uvPerUnit.y};
        _out.Write(_quad);
    }

private:
    QuadWriter& _out;
    Rect _rect;
    Vec2 _margin;
    Quad _quad;
};

void AddTiles(Patches& patches, const Rect& rect, Vec2 tile, Wrap wrap) {
    if (wrap == Wrap::Repeat) {
        // The sampler repeats the texture, so one quad is enough: 200 units of 64 wide tiles run u
        // from 0 to 3.125. The height is negative because v falls from the top.
        patches.Add(rect, {0, 1, rect.width / tile.x, -rect.height / tile.y});
        return;
    }
    // Without a repeating sampler each tile is a patch of its own: 200 units of 64 take four,
    // starting at 0, 64, 128 and 192, and Patches cuts the last. The tile size must be above zero
    // or the loops would not end.
    for (int row = 0; row * tile.y < rect.height; ++row) {
        for (int column = 0; column * tile.x < rect.width; ++column) {
            patches.Add({rect.x + column * tile.x, rect.y + row * tile.y, tile.x, tile.y}, WholeTexture);
        }
    }
}

/// Where a nine-slice is cut along one axis. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float start, float length, float near, float far) {
    // Borders of 20 and 20 in a length of 30 shrink by 0.75 to 15 each. The middle is then empty,
    // and Patches::Add skips it.
    const float fit = near + far > length ? length / (near + far) : 1;
    return {start, start + near * fit, start + length - far * fit, start + length};
}

void AddSlices(Patches& patches, const Rect& rect, Vec2 texels, const ImageStyle& style) {
    const Sides<float>& slices = style.slices;
    const auto x = Cuts(rect.x, rect.width, slices.left * style.sliceScale, slices.right * style.sliceScale);
    const auto y = Cuts(rect.y, rect.height, slices.top * style.sliceScale, slices.bottom * style.sliceScale);
    // The texture is cut by texels alone; sliceScale changes only how large the borders appear on
    // the surface.
    const auto u = Cuts(0, 1, slices.left / texels.x, slices.right / texels.x);
    const auto v = Cuts(0, 1, slices.top / texels.y, slices.bottom / texels.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // v is counted down from the top by Cuts but up by the texture, hence 1 - v.
            patches.Add(Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]}),
                        Rect::FromCorners({u[column], 1 - v[row]}, {u[column + 1], 1 - v[row + 1]}));
        }
    }
}

/// Where the whole texture lies when it is stretched, covers or is contained.
Rect PlaceOf(const Rect& rect, Vec2 texels, ImageFit fit) {
    if (fit != ImageFit::Cover && fit != ImageFit::Contain) {
        return rect;
    }
    const float across = rect.width / texels.x;
    const float down = rect.height / texels.y;
    // For a 100 by 100 texture in a 200 by 100 box, across is 2 and down is 1. Cover takes 2,
    // giving 200 by 200 that Patches cuts to the box; Contain takes 1, giving 100 by 100 in the
    // middle.
    const Vec2 half = texels * ((fit == ImageFit::Cover ? std::max(across, down) : std::min(across, down)) / 2);
    return Rect::FromCorners(rect.Centre() - half, rect.Centre() + half);
}

/// The point on a corner's mitre, measured inwards from the corner, by which the border has surely ended.
Vec2 MitreEnd(Vec2 widths, float radius, Vec2 pixel, Vec2 half) {
    const float sum = widths.x + widths.y;
    if (sum <= 0) {
        return {};
    }
    // Two colours meet most cleanly where the seam crosses the corner's arc squarely.
    const float wider = std::max(widths.x, widths.y);
    if (widths.x > 0 && widths.y > 0 && radius > wider) {
        // Equal depths make the seam run at 45 degrees. Radius 16, widths 2 and 4 and a pixel of 1
        // give 8 + 4 + 1 = 13, and the limit of half the box keeps it from passing the centre.
        const float depth = std::min({radius / 2 + wider + pixel.x, half.x, half.y});
        return {depth, depth};
    }
    // Here the seam follows the ratio of the widths. Widths 4 and 2 with radius 0 and a pixel of 1
    // are scaled by 8 / 6 to about 5.33 and 2.67, just past the inner corner.
    const Vec2 end = widths * ((radius + sum + pixel.x + pixel.y) / sum);
    // Both parts are divided by one number, which keeps the direction. The end is pulled back to
    // half the box, or to the border's own width where that is greater.
    return end / std::max({1.0f, end.x / std::max(half.x, widths.x), end.y / std::max(half.y, widths.y)});
}

} // namespace

void Fill(QuadWriter& out, const RoundedRect& box, Colour colour, const Border& under) {
    RoundedRect shape = box;
    if (under.widths != Sides<float>{} && out.opacity >= 1) {
        const float pixel = PixelSize(out.toSurface).x;
        // Draws the fill in slightly beneath an opaque border, so that its colour does not show
        // through the border's fading outer edge. With a pixel of 1, a border of 0.5 hides 0, one
        // of 1 hides 0.5 and one of 3 hides 1, so the fill still reaches under the border. Beneath
        // anything translucent the fill keeps its full size, as it can be seen there.
        const auto hidden = [pixel](float width, Colour border) {
            return border.a >= 1 ? std::clamp(width - pixel / 2, 0.0f, pixel) : 0;
        };
        const auto& [widths, colours] = under;
        shape = box.Inside({hidden(widths.left, colours.left), hidden(widths.top, colours.top),
                            hidden(widths.right, colours.right), hidden(widths.bottom, colours.bottom)});
    }
    Patches(out, shape, colour, nullptr).Add(shape.rect, {});
}

void Outline(QuadWriter& out, const RoundedRect& box, const Border& border) {
    const Sides<float>& widths = border.widths;
    const Rect& rect = box.rect;
    const CornerRadii radii = box.Fitted().radii;
    const Vec2 pixel = PixelSize(out.toSurface);
    const Vec2 half = rect.Size() / 2;

    // Each side is the quad between two mitres. Corners and sides both run clockwise from the top left.
    const std::array<Vec2, 4> corners = CornersOf(rect);
    // Signs that turn a positive step into one towards the middle, whichever corner it starts
    // from.
    constexpr std::array<Vec2, 4> Inwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const std::array mitres{MitreEnd({widths.left, widths.top}, radii.topLeft, pixel, half),
                            MitreEnd({widths.right, widths.top}, radii.topRight, pixel, half),
                            MitreEnd({widths.right, widths.bottom}, radii.bottomRight, pixel, half),
                            MitreEnd({widths.left, widths.bottom}, radii.bottomLeft, pixel, half)};
    const auto fromCorner = [&](std::size_t corner, Vec2 by) {
        return out.toSurface.Apply(corners[corner] + Vec2{by.x * Inwards[corner].x, by.y * Inwards[corner].y});
    };

    Quad quad;
    quad.masks.Add(out.batch.AddMask(Mask::Of(box, out.toSurface)));
    // The second mask is cut out of the first, which leaves the ring between the box and its
    // inside.
    quad.masks.Add(out.batch.AddMask(Mask::Of(box.Inside(widths), out.toSurface)));
    quad.masks.secondIsHole = true;
    // In the order of the corners: side 0 runs along the top from corner 0 to corner 1, and side 3
    // goes up the left back to corner 0.
    const std::array sideWidths{widths.top, widths.right, widths.bottom, widths.left};
    const std::array sideColours{border.colours.top, border.colours.right, border.colours.bottom, border.colours.left};
    for (std::size_t side = 0; side < 4; ++side) {
        const std::size_t next = (side + 1) % 4;
        quad.colour = out.Faded(sideColours[side]);
        if (sideWidths[side] > 0 && quad.colour.a > 0) {
            // The outer edge starts a pixel outside the box to leave room for the fade; the inner
            // edge ends at the mitres, and the masks trim the rest.
            quad.corners = {fromCorner(side, -pixel), fromCorner(next, -pixel), fromCorner(next, mitres[next]),
                            fromCorner(side, mitres[side])};
            out.Write(quad);
        }
    }
}

void Picture(QuadWriter& out, const RoundedRect& box, Texture& texture, const ImageStyle& style) {
    const Vec2 texels{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    const Rect place = PlaceOf(box.rect, texels, style.fit);
    // A contained picture may be smaller than its box. With square corners the mask then follows
    // the picture, so its own edges fade; with rounded ones the box's shape still does the
    // cutting.
    const bool endsShort = style.fit == ImageFit::Contain && box.radii == CornerRadii{};
    Patches patches(out, endsShort ? RoundedRect{place} : box, style.tint, &texture);
    if (style.fit == ImageFit::Tile) {
        // Both sizes must be above zero, otherwise the texture's own size is used. AddTiles
        // divides by them and steps by them.
        const bool isSized = style.tileSize.x > 0 && style.tileSize.y > 0;
        AddTiles(patches, box.rect, isSized ? style.tileSize : texels, texture.Options().wrap);
    } else if (style.fit == ImageFit::NineSlice) {
        AddSlices(patches, box.rect, texels, style);
    } else {
        patches.Add(place, WholeTexture);
    }
}

} // namespace quendari::gfx::BoxDrawing
