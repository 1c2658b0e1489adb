#pragma once

#include "engine/gfx/clip_stack.hpp"

namespace quendari::gfx {

/// The canvas's current transform, opacity and clips, through which everything drawn reaches the batch.
struct QuadWriter {
    QuadBatch batch;
    ClipStack clips;
    Affine toSurface;
    float pixelsPerUnit = 1; ///< The panel's own scale, whatever the transform adds.
    float opacity = 1;

    [[nodiscard]] Rgba8 Faded(Colour colour) const { return Rgba8::From(colour.WithAlpha(colour.a * opacity)); }

    [[nodiscard]] bool IsVisible(const Rect& rect) const {
        return std::abs(toSurface.Determinant()) > 0 && !clips.Bounds().IsEmpty() &&
               toSurface.Bounds(rect).Inflated(1).Overlaps(clips.Bounds());
    }

    void Write(Quad quad) {
        if (clips.Apply(quad)) {
            batch.Add(quad);
        }
    }
};

[[nodiscard]] inline std::array<Vec2, 4> CornersOf(const Rect& rect, const Affine& transform = {}) {
    return {transform.Apply({rect.x, rect.y}), transform.Apply({rect.Right(), rect.y}),
            transform.Apply({rect.Right(), rect.Bottom()}), transform.Apply({rect.x, rect.Bottom()})};
}

} // namespace quendari::gfx
