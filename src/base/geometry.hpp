/*
 * Float value types for 2D work: points and directions, upright rectangles, and affine transforms
 * that act on both. Apart from the compound assignments of Vec2, operations leave their operands
 * alone and return new values. Rect treats a size that is not positive as empty, and its overlap
 * test rests on that, because an intersection of separate rectangles simply comes out with a
 * negative size. Affine stores the images of the two axes and of the origin, which is also how it
 * composes.
 */
#pragma once

#include "base/maths.hpp"

namespace quendari {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// Zero stays zero.
    Vec2 Normalised() const { return Length() > 1e-6f ? *this / Length() : Vec2{}; }
    static Vec2 FromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 operator*(float factor, Vec2 v) {
    return v * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Positive when the turn from `a` to `b` is clockwise where y grows downwards: (1, 0) and (0, 1)
// give 1, swapped they give -1. Parallel vectors give 0.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// `y` is the top edge wherever y grows downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The corners are not sorted. A `max` below `min` gives a negative size, which Intersection
    // relies on to report an empty result.
    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Position() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    // Negated as a whole so that a NaN size counts as empty too, just as zero and negative sizes
    // do.
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    // Left and top edges belong to the rectangle, right and bottom do not. With x 0 and width 10
    // it holds 0 but not 10, so neighbours sharing an edge never both claim a point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // A negative `by` shrinks. Width 10 with -6 becomes -2, which is empty.
    constexpr Rect Inflated(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr bool operator==(const Rect&) const = default;

    /// Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        // Takes the larger of the near edges and the smaller of the far ones. Spans 0 to 10 and 6
        // to 16 give x 6 and width 4; 0 to 10 and 14 to 20 give width -4.
        return FromCorners(
            {x > other.x ? x : other.x, y > other.y ? y : other.y},
            {Right() < other.Right() ? Right() : other.Right(), Bottom() < other.Bottom() ? Bottom() : other.Bottom()});
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). In `A * B`, B is applied first.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine Scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    /// Clockwise where y grows downwards.
    static Affine Rotation(float radians);

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, since a direction or an offset has no position to move.
    constexpr Vec2 ApplyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    constexpr bool operator==(const Affine&) const = default;

    // The columns of the product are the images of the first transform's axes and origin.
    // Translation({5, 0}) * Scaling({2, 2}) sends (1, 0) to (7, 0); the other order sends it to
    // (12, 0).
    constexpr Affine operator*(const Affine& first) const {
        const Vec2 xAxis = ApplyToVector({first.a, first.b});
        const Vec2 yAxis = ApplyToVector({first.c, first.d});
        const Vec2 origin = Apply({first.tx, first.ty});
        return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    }

    /// A flattened transform has no inverse: the result then maps every point to NaN, which no Rect contains.
    Affine Inverse() const;
    /// The upright box around the transformed `rect`.
    Rect Bounds(const Rect& rect) const;
};

} // namespace quendari
