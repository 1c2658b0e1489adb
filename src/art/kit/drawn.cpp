/*
 * Traces circles and rounded rectangles as closed paths, leaving fill and stroke to the caller.
 */
#include "art/kit/drawn.hpp"

namespace quendari {

void TraceCircle(gfx::Painter& painter, Vec2 centre, float radius) {
    painter.BeginPath();
    painter.Arc(centre, radius, 0, 360);
    painter.ClosePath();
}

void TraceRoundRect(gfx::Painter& painter, Rect rect, float radius) {
    const Vec2 corners[] = {
        {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}, rect.Position()};
    painter.BeginPath();
    painter.MoveTo({rect.x + radius, rect.y});
    // Each arc rounds one corner and heads for the next, clockwise from the top right; the modulo
    // leads the last back to the first.
    for (int i = 0; i < Count(corners); ++i) painter.ArcTo(corners[i], corners[(i + 1) % Count(corners)], radius);
    painter.ClosePath();
}

} // namespace quendari
