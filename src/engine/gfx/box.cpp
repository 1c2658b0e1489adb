/*
 * Works out the geometry of rounded boxes: radii that fit, the shape left inside a border, and the
 * distance from a point to the edge. Inside and Contains both go through Fitted, as the formulas
 * only hold for radii that fit.
 */
#include "engine/gfx/box.hpp"

#include <algorithm>

namespace quendari::gfx {

RoundedRect RoundedRect::Fitted() const {
    // The floor of zero keeps the range for clamp valid when a box has a negative size.
    const float most = std::max(std::min(rect.width, rect.height) / 2, 0.0f);
    const auto fit = [most](float radius) { return std::clamp(radius, 0.0f, most); };
    return {rect, {fit(radii.topLeft), fit(radii.topRight), fit(radii.bottomRight), fit(radii.bottomLeft)}};
}

RoundedRect RoundedRect::Inside(const Sides<float>& widths) const {
    const CornerRadii outer = Fitted().radii;
    // The smaller of the two widths is taken off: radius 10 with sides 2 and 4 leaves 8. A result
    // below zero is raised to zero by Fitted.
    const auto inner = [](float radius, float side, float otherSide) { return radius - std::min(side, otherSide); };
    return RoundedRect{
        {rect.x + widths.left, rect.y + widths.top, std::max(rect.width - widths.left - widths.right, 0.0f),
         std::max(rect.height - widths.top - widths.bottom, 0.0f)},
        {inner(outer.topLeft, widths.top, widths.left), inner(outer.topRight, widths.top, widths.right),
         inner(outer.bottomRight, widths.bottom, widths.right), inner(outer.bottomLeft, widths.bottom, widths.left)}}
        .Fitted();
}

float RoundedRect::DistanceTo(Vec2 point) const {
    const Vec2 offset = point - rect.Centre();
    const float radius = offset.y < 0 ? (offset.x < 0 ? radii.topLeft : radii.topRight)
                                      : (offset.x < 0 ? radii.bottomLeft : radii.bottomRight);
    // x and y are measured from the centre of the corner's circle. In a 100 by 40 box with radius
    // 10, a point 48 right of and 18 below the centre gives 8 and 8, so it lies 11.3 - 10 = 1.3
    // outside.
    const float x = std::abs(offset.x) - rect.width / 2 + radius;
    const float y = std::abs(offset.y) - rect.height / 2 + radius;
    return (x > 0 && y > 0 ? Vec2{x, y}.Length() : std::max(x, y)) - radius;
}

bool RoundedRect::Contains(Vec2 point) const {
    return rect.Contains(point) && Fitted().DistanceTo(point) <= 0;
}

} // namespace quendari::gfx
