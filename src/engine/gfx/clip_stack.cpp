/*
 * Keeps a stack of clips and decides, for each quad, the cheapest way to honour them. Push narrows
 * two rectangles with those of the clip below: `bounds`, outside which nothing shows, and `clear`,
 * inside which nothing is cut. Apply then lets a quad through untouched, drops it, crops it, or
 * attaches the masks that still cut it. Reset must come first, since the other calls read the top
 * entry.
 */
#include "engine/gfx/clip_stack.hpp"

#include <algorithm>
#include <cassert>

namespace quendari::gfx {
namespace {

/// Rounding noise, in pixels.
constexpr float Slack = 0.02f;

/// A rounded corner reaches 1 - 1 / sqrt 2 of its radius along the diagonal.
constexpr float CornerReach = 0.3f;

// Edges within the slack of a whole pixel snap to it: a left edge at 10.99 gives 11 rather than
// 10, and a right edge at 20.01 gives 20 rather than 21.
Rect WholePixelsAround(const Rect& rect) {
    return Rect::FromCorners({std::floor(rect.x + Slack), std::floor(rect.y + Slack)},
                             {std::ceil(rect.Right() - Slack), std::ceil(rect.Bottom() - Slack)});
}

Rect BoundsOf(const std::array<Vec2, 4>& at) {
    const auto [left, right] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
    const auto [top, bottom] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
    return Rect::FromCorners({left, top}, {right, bottom});
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// Corners run from top left through top right and bottom right to bottom left. Mirrored and
// quarter-turned quads fail too, since Crop rewrites the corners in this order.
bool IsUpright(const std::array<Vec2, 4>& at) {
    return at[0].y == at[1].y && at[1].x == at[2].x && at[2].y == at[3].y && at[3].x == at[0].x && at[0].x < at[1].x &&
           at[0].y < at[3].y;
}

void Crop(Quad& quad, const Rect& whole, const Rect& kept) {
    // Texture coordinates shrink in proportion: keeping the right half of a quad whose uv is 0.5
    // wide moves uv.x by 0.25 and leaves a width of 0.25.
    const Vec2 uvPerPixel{quad.uv.width / whole.width, quad.uv.height / whole.height};
    quad.uv = {quad.uv.x + (kept.x - whole.x) * uvPerPixel.x, quad.uv.y + (kept.y - whole.y) * uvPerPixel.y,
               kept.width * uvPerPixel.x, kept.height * uvPerPixel.y};
    quad.corners = {{{kept.x, kept.y}, {kept.Right(), kept.y}, {kept.Right(), kept.Bottom()}, {kept.x, kept.Bottom()}}};
}

// Testing corners is enough, because a rounded rectangle is convex: with all four inside, so is
// the quad.
bool Cuts(const Mask& mask, const Quad& quad) {
    return std::any_of(quad.corners.begin(), quad.corners.end(),
                       [&](Vec2 corner) { return mask.shape.DistanceTo(mask.fromSurface.Apply(corner)) > Slack; });
}

} // namespace

bool KeepsAxes(const Affine& transform) {
    constexpr float Noise = 1e-5f;
    const float straight = std::abs(transform.a) + std::abs(transform.d);
    const float turned = std::abs(transform.b) + std::abs(transform.c);
    // Compared with the larger sum, so the scale of the transform does not matter.
    return std::min(straight, turned) <= Noise * std::max(straight, turned);
}

void ClipStack::Reset(Vec2 surfaceSize) {
    const Rect surface = Rect::FromCorners({}, surfaceSize);
    // The surface entry has no mask of its own, and Apply never looks for one.
    _clips.assign(1, {surface, surface});
}

void ClipStack::Push(const RoundedRect& shape, const Affine& toSurface, QuadBatch& batch) {
    const Mask mask = Mask::Of(shape, toSurface);
    const CornerRadii& radii = mask.shape.radii;
    const float radius = std::max({radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft});
    const Rect around = toSurface.Bounds(shape.rect);
    // Pulled in on every side to miss the round corners: a radius of 10 takes off 2.98 pixels.
    // Under any other turn nothing counts as clear, and quads go on to the mask test.
    const Rect clear = KeepsAxes(toSurface) ? around.Inflated(Slack - radius * CornerReach) : Rect{};
    const Rect bounds = around.IsEmpty() ? Rect{} : WholePixelsAround(around);
    const Clip& outer = _clips.back();
    _clips.push_back({bounds.Intersection(outer.bounds), clear.Intersection(outer.clear), mask, batch.AddMask(mask)});
}

void ClipStack::Pop() {
    // The surface entry has to stay, as Bounds and Push read the last one.
    assert(_clips.size() > 1);
    _clips.pop_back();
}

bool ClipStack::Apply(Quad& quad) const {
    const Rect whole = BoundsOf(quad.corners);
    if (Encloses(_clips.back().clear, whole)) {
        return true;
    }
    const Rect kept = whole.Intersection(Bounds());
    if (kept.IsEmpty()) {
        return false;
    }
    // Cropping comes before the mask test, so a quad that only crossed a straight edge on whole
    // pixels may need no mask at all. Turned quads keep their corners and rely on the masks.
    if (!Encloses(Bounds(), whole) && IsUpright(quad.corners)) {
        Crop(quad, whole, kept);
    }
    for (std::size_t depth = _clips.size() - 1; depth > 0; --depth) {
        if (Cuts(_clips[depth].mask, quad)) {
            quad.masks.Add(_clips[depth].id);
        }
    }
    return true;
}

} // namespace quendari::gfx
