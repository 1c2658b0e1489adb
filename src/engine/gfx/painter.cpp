/*
 * Records paths as steps in one growing list, and fills and strokes as index ranges into it, so a
 * path that is both filled and stroked stores its steps once. Lines and curves go through StartAt,
 * which opens a contour where needed, and arcs and quadratics end up as cubics. Record then hashes
 * the path and works out its bounds. BeginPath just moves the start mark, because earlier shapes
 * still refer to the older steps.
 */
#include "engine/gfx/painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quendari::gfx {
namespace {

constexpr float FullTurn = 360;

class ShapeHash {
public:
    // Works on the bits, and the order of values counts. Multiplying carries changes upwards, so
    // the shift brings them back to the low half.
    void Add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        _value = (_value ^ bits) * 0x9E3779B97F4A7C15;
        _value ^= _value >> 32;
    }
    [[nodiscard]] std::uint64_t Value() const { return _value; }

private:
    // Not 0, because the first value added is 0, the verb of a Move, and would leave a zero hash
    // at zero.
    std::uint64_t _value = 1;
};

} // namespace

void Painter::Clear() {
    _steps.clear();
    _shapes.clear();
    _pathStart = 0;
    fillColour = strokeColour = Colour::Black;
    lineWidth = 1;
    lineCap = LineCap::Butt;
    lineJoin = LineJoin::Miter;
}

void Painter::BeginPath() {
    _pathStart = _steps.size();
}

void Painter::MoveTo(Vec2 point) {
    _steps.push_back({PathStep::Verb::Move, point});
    _contourStart = point;
}

// Leaves at least one step in the path, so callers may read _steps.back(). After a Close the next
// contour starts where the closed one did.
void Painter::StartAt(Vec2 point) {
    if (!HasPath()) {
        MoveTo(point);
    } else if (_steps.back().verb == PathStep::Verb::Close) {
        MoveTo(_contourStart);
    }
}

void Painter::LineTo(Vec2 point) {
    constexpr float Negligible = 1e-4f;
    StartAt(point);
    // Negated so that a NaN distance still records the point, and Record can then drop the shape.
    if (!(Distance(_steps.back().to, point) < Negligible)) {
        _steps.push_back({PathStep::Verb::Line, point});
    }
}

void Painter::QuadraticCurveTo(Vec2 control, Vec2 point) {
    StartAt(control);
    // The same curve as a cubic: from 0 by control 3 to 6, its controls are 2 and 4.
    BezierCurveTo(Lerp(_steps.back().to, control, 2.0f / 3), Lerp(point, control, 2.0f / 3), point);
}

void Painter::BezierCurveTo(Vec2 control1, Vec2 control2, Vec2 point) {
    StartAt(control1);
    _steps.push_back({PathStep::Verb::Cubic, point, control1, control2});
}

// Measures the sweep along the chosen direction, at most one turn. Clockwise from 350 to 10 gives
// -340, which wraps to 20.
void Painter::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, ArcDirection direction) {
    const float sign = direction == ArcDirection::Clockwise ? 1 : -1;
    float sweep = std::min((toDegrees - fromDegrees) * sign, FullTurn);
    if (sweep < 0) {
        sweep = std::fmod(sweep, FullTurn) + FullTurn;
    }
    Sweep(centre, radius, Radians(fromDegrees), Radians(sweep * sign));
}

// The centre lies on the bisector of the corner. From (0, 0) with corner (10, 0), towards (10, 10)
// and radius 2, it is (8, 2), and the arc makes a quarter turn from (8, 0) to (10, 2).
void Painter::ArcTo(Vec2 corner, Vec2 towards, float radius) {
    constexpr float Straight = 1e-4f;
    StartAt(corner);
    const Vec2 back = (_steps.back().to - corner).Normalised();
    const Vec2 onward = (towards - corner).Normalised();
    const float turn = Cross(back, onward);
    // Without a turn no circle touches both lines, and the divisions below would blow up.
    if (radius <= 0 || std::abs(turn) < Straight) {
        LineTo(corner);
        return;
    }
    const float opening = std::acos(std::clamp(Dot(back, onward), -1.0f, 1.0f));
    const Vec2 centre = corner + (back + onward).Normalised() * (radius / std::sin(opening / 2));
    const Vec2 toStart = corner + back * (radius / std::tan(opening / 2)) - centre;
    Sweep(centre, radius, std::atan2(toStart.y, toStart.x), turn < 0 ? Pi - opening : opening - Pi);
}

void Painter::Sweep(Vec2 centre, float radius, float fromRadians, float sweepRadians) {
    // A cubic follows an eighth of a circle to within a few millionths of the radius.
    constexpr float LongestPiece = Pi / 4 + 1e-3f;
    LineTo(centre + Vec2::FromAngle(fromRadians) * radius);
    // Stops zero and NaN before the division by pieces.
    if (!(std::abs(sweepRadians) > 0)) {
        return;
    }
    // A full turn makes 8 pieces; without the slack in LongestPiece, rounding could make it 9.
    const int pieces = static_cast<int>(std::ceil(std::abs(sweepRadians) / LongestPiece));
    const float step = sweepRadians / pieces;
    // Carries the sign of the sweep, which turns the tangents round for the other direction.
    const float handle = 4.0f / 3 * std::tan(step / 4);
    Vec2 from = Vec2::FromAngle(fromRadians) * radius;
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vec2 to = Vec2::FromAngle(fromRadians + step * piece) * radius;
        BezierCurveTo(centre + from + Vec2{-from.y, from.x} * handle, centre + to - Vec2{-to.y, to.x} * handle,
                      centre + to);
        from = to;
    }
}

void Painter::ClosePath() {
    if (HasPath() && _steps.back().verb != PathStep::Verb::Close) {
        _steps.push_back({PathStep::Verb::Close, _contourStart});
    }
}

void Painter::Fill() {
    Record(fillColour, 0);
}

void Painter::Stroke() {
    if (lineWidth > 0) {
        Record(strokeColour, lineWidth);
    }
}

void Painter::Record(Colour colour, float strokeWidth) {
    if (!HasPath() || !(colour.a > 0)) {
        return;
    }
    PaintedShape shape{static_cast<std::uint32_t>(_pathStart),
                       static_cast<std::uint32_t>(_steps.size() - _pathStart),
                       colour,
                       strokeWidth,
                       lineCap,
                       lineJoin};
    ShapeHash hash;
    Vec2 min = _steps.back().to;
    Vec2 max = min;
    bool finite = std::isfinite(strokeWidth);
    const auto include = [&](Vec2 point) {
        hash.Add(point.x);
        hash.Add(point.y);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        // The sum is not finite if either coordinate is not.
        finite = finite && std::isfinite(point.x + point.y);
    };
    for (const PathStep& step : Steps(shape)) {
        hash.Add(static_cast<float>(step.verb));
        include(step.to);
        if (step.verb == PathStep::Verb::Cubic) {
            // A cubic stays within the hull of its four points, so including the controls is
            // enough for the bounds.
            include(step.control1);
            include(step.control2);
        }
    }
    if (!finite) {
        return;
    }
    hash.Add(strokeWidth);
    hash.Add(static_cast<float>(lineCap));
    hash.Add(static_cast<float>(lineJoin));
    shape.hash = hash.Value();
    shape.bounds =
        Rect::FromCorners(min, max).Inflated(strokeWidth / 2 * (lineJoin == LineJoin::Miter ? MiterLimit : 1));
    _shapes.push_back(shape);
}

} // namespace quendari::gfx
