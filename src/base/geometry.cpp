/*
 * Builds and inverts 2D affine maps, and finds the upright box round a mapped rectangle.
 */
#include "base/geometry.hpp"

namespace quendari {

Affine Affine::Rotation(float radians) {
    const Vec2 xAxis = Vec2::FromAngle(radians);
    return {xAxis.x, xAxis.y, -xAxis.y, xAxis.x, 0, 0};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // A map that flattens the plane has no inverse, and the NaN spreads to all six results.
    const float k = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 centre = Apply(rect.Centre());
    // Absolute values keep turned sides from cancelling: 4 by 2, turned 90 degrees, gives 2 by 4.
    const Vec2 size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

} // namespace quendari
