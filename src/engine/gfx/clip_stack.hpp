#pragma once

#include "engine/gfx/quad_batch.hpp"

namespace quendari::gfx {

/// The clips in force. Most quads lie wholly inside them or can be cropped, and so pay nothing for them when shaded.
class ClipStack {
public:
    void Reset(Vec2 surfaceSize);
    void Push(const RoundedRect& shape, const Affine& toSurface, QuadBatch& batch);
    void Pop();

    /// Nothing shows outside these whole pixels.
    [[nodiscard]] const Rect& Bounds() const { return _clips.back().bounds; }

    /// Adds the masks of the clips that cut the quad, innermost first. False when none of the quad can show.
    [[nodiscard]] bool Apply(Quad& quad) const;

private:
    struct Clip {
        Rect bounds;
        Rect clear; ///< Neither this clip nor any outer one cuts anything in here.
        Mask mask = {};
        MaskId id = 0;
    };

    /// The first is the surface itself.
    std::vector<Clip> _clips;
};

/// Whether the transform keeps edges parallel to the surface's, as quarter turns do.
[[nodiscard]] bool KeepsAxes(const Affine& transform);

} // namespace quendari::gfx
