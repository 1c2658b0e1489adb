#pragma once

#include "engine/gfx/painter.hpp"

namespace quendari {

/// Paints with a round pen in the shares of a rectangle. Points run from (0, 0) to (1, 1); radii, line widths and other
/// sizes are shares of its height, so that round things stay round.
///
///     sketch.From({0, 1}).Curve({0.3f, 0}, {0.7f, 0}, {1, 1}).Stroke(Design::Gold, 0.05f);
class Sketch {
public:
    Sketch(gfx::Painter& painter, Rect area);

    /// An offset in shares of the height, as one that can be added to a point.
    [[nodiscard]] Vec2 Offset(Vec2 heights) const { return {heights.x * _area.height / _area.width, heights.y}; }

    /// Begins a new path.
    Sketch& From(Vec2 point);
    Sketch& Line(Vec2 to);
    Sketch& Curve(Vec2 control1, Vec2 control2, Vec2 to);
    /// `count` half waves to the right, each `length` long. The first bends by `bend` (downwards when positive) and the
    /// others in turn against and with it. `shoulder` is how far into each its first control point lies.
    Sketch& Waves(int count, float length, float bend, float shoulder);
    void Stroke(Colour colour, float width);
    /// Closes the path first.
    void Fill(Colour colour);

    void Disc(Vec2 centre, float radius, Colour colour);
    void Ring(Vec2 centre, float radius, Colour colour, float width);
    /// The corners in order.
    void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Colour colour);
    void Box(Vec2 topLeft, Vec2 bottomRight, Colour colour);
    /// A drop of water or a flame, with its point upwards.
    void Drop(Vec2 at, float size, Colour colour);

private:
    [[nodiscard]] Vec2 At(Vec2 point) const;

    gfx::Painter& _painter;
    Rect _area;
    Vec2 _pen;
};

} // namespace quendari
