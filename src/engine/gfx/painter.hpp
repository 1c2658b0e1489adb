#pragma once

#include "base/colour.hpp"
#include "base/geometry.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace quendari::gfx {

enum class LineCap : std::uint8_t { Butt, Round };
enum class LineJoin : std::uint8_t { Miter, Bevel, Round };
enum class ArcDirection : std::uint8_t { Clockwise, CounterClockwise };

/// A mitre that would reach further than this many half line widths is bevelled.
inline constexpr float MiterLimit = 4;

/// One step of a path. Arcs and quadratic curves are recorded as cubic ones.
struct PathStep {
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };

    Verb verb = Verb::Move;
    Vec2 to = {};
    Vec2 control1 = {};
    Vec2 control2 = {};
};

/// One recorded fill or stroke.
struct PaintedShape {
    std::uint32_t firstStep = 0;
    std::uint32_t stepCount = 0;
    Colour colour = {};
    float strokeWidth = 0; ///< 0 for a fill.
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    Rect bounds = {};       ///< Holds everything the shape paints.
    std::uint64_t hash = 0; ///< Of all but the colour: equal shapes share their pixels, whoever painted them.
};

/// Records a vector drawing for Canvas::DrawPainting; keep it until the drawing changes. It needs no GL context.
/// y points down, and angles are degrees, clockwise on screen from the x axis.
class Painter {
public:
    Colour fillColour = {0, 0, 0, 1};
    Colour strokeColour = {0, 0, 0, 1};
    float lineWidth = 1;
    LineCap lineCap = LineCap::Butt;
    LineJoin lineJoin = LineJoin::Miter;

    /// Forgets the drawing and the pen but keeps the memory, so that repainting allocates nothing.
    void Clear();

    void BeginPath();
    void MoveTo(Vec2 point);
    void LineTo(Vec2 point);
    void QuadraticCurveTo(Vec2 control, Vec2 point);
    void BezierCurveTo(Vec2 control1, Vec2 control2, Vec2 point);
    /// Joined by a line to the path so far, if there is one.
    void Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees,
             ArcDirection direction = ArcDirection::Clockwise);
    /// Heads for `corner` and rounds it with `radius`, to leave in the direction of `towards`.
    void ArcTo(Vec2 corner, Vec2 towards, float radius);
    void ClosePath();

    /// Fills the path by the non-zero rule. The path stays, so it can be stroked as well.
    void Fill();
    /// A stroke that crosses itself is blended once.
    void Stroke();

    [[nodiscard]] bool IsEmpty() const { return _shapes.empty(); }
    [[nodiscard]] std::span<const PaintedShape> Shapes() const { return _shapes; }
    [[nodiscard]] std::span<const PathStep> Steps(const PaintedShape& shape) const {
        return std::span(_steps).subspan(shape.firstStep, shape.stepCount);
    }

private:
    [[nodiscard]] bool HasPath() const { return _steps.size() > _pathStart; }
    void StartAt(Vec2 point);
    void Sweep(Vec2 centre, float radius, float fromRadians, float sweepRadians);
    void Record(Colour colour, float strokeWidth);

    std::vector<PathStep> _steps;
    std::vector<PaintedShape> _shapes;
    std::size_t _pathStart = 0;
    Vec2 _contourStart = {};
};

} // namespace quendari::gfx
