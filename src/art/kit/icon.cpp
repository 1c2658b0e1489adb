/*
 * Paints an icon by replaying its list of steps, each a shape with a flat run of numbers. The icon
 * sets colour and line join once, then gives each step a fresh painter, which sets the line width
 * and cap, traces a path and fills or strokes it. Tracing consumes the numbers strictly in order,
 * so the order of reads in a trace method is the data format.
 */
#include "art/kit/icon.hpp"

#include "art/kit/drawn.hpp"
#include "art/kit/icon_drawings.hpp"

#include <algorithm>

namespace quendari {
namespace {

using Shape = IconStep::Shape;

constexpr float GridSize = 24;
constexpr float SmallestSide = 2;

/// Paints one step, taking its numbers in order and mapping them from the grid onto the element.
class StepPainter {
public:
    StepPainter(gfx::Painter& painter, Vec2 origin, float scale, const IconStep& step)
        : _painter(painter), _origin(origin), _scale(scale), _step(step) {}

    // Runs once per object: the reading position is never set back, so a second call would start
    // past the numbers already used.
    void Paint() {
        const Shape shape = _step.shape;
        _painter.lineWidth = _step.lineWidth * _scale;
        _painter.lineCap = shape == Shape::Bar ? gfx::LineCap::Butt : gfx::LineCap::Round;
        _painter.BeginPath();
        Trace();
        // These shapes keep their exact size. `Solid` is stroked as well, which rounds its corners
        // and grows it by half the line width, 1 grid unit at the default of 2.
        const bool filledOnly = shape == Shape::Dot || shape == Shape::Petals || shape == Shape::Star;
        if (filledOnly || shape == Shape::Solid) _painter.Fill();
        if (!filledOnly) _painter.Stroke();
    }

private:
    [[nodiscard]] bool HasMore() const { return _next < _step.values.size(); }
    // The index is not checked, so a step must hold all the numbers its shape reads.
    float Number() { return _step.values[_next++]; }
    float Length() { return Number() * _scale; }
    // Braces evaluate from left to right, so x is read before y. Parentheses would not promise
    // that order.
    Vec2 Point() { return _origin + Vec2{Length(), Length()}; }

    void Trace() {
        switch (_step.shape) {
        case Shape::Path:
        case Shape::Bar: return Polyline();
        case Shape::Outline:
        case Shape::Solid: return Polygon();
        case Shape::Ring:
        case Shape::Dot: return Circle();
        case Shape::Box: return Box();
        case Shape::Arc: return Arc();
        case Shape::ArcOutline: return ArcOutline();
        case Shape::Lens:
        case Shape::Petals: return Curves();
        case Shape::Star: return Star();
        case Shape::Spokes: return Spokes();
        }
    }

    void Polyline() {
        _painter.MoveTo(Point());
        while (HasMore()) _painter.LineTo(Point());
    }

    void Polygon() {
        Polyline();
        _painter.ClosePath();
    }

    void Circle() {
        const Vec2 centre = Point();
        TraceCircle(_painter, centre, Length());
    }

    void Box() {
        const Vec2 corner = Point();
        const Rect rect{corner.x, corner.y, Length(), Length()};
        TraceRoundRect(_painter, rect, Length());
    }

    void Arc() {
        const Vec2 centre = Point();
        const float radius = Length();
        // Angles are read unscaled; centre and radius go through the scale.
        const float from = Number();
        _painter.Arc(centre, radius, from, Number());
    }

    void ArcOutline() {
        Arc();
        while (HasMore()) _painter.LineTo(Point());
        _painter.ClosePath();
    }

    void Curves() {
        _painter.MoveTo(Point());
        while (HasMore()) {
            // Read into a local first, because the order in which arguments are evaluated is not
            // fixed and the end point comes second in the data.
            const Vec2 control = Point();
            _painter.QuadraticCurveTo(control, Point());
        }
        _painter.ClosePath();
    }

    void Star() {
        const Vec2 centre = Point();
        const float radii[] = {Length(), Length()};
        _painter.MoveTo(centre - Vec2{0, radii[0]});
        // Corners are 36 degrees apart from the top, odd ones on the inner radius: k = 1 lies at
        // -54 degrees, k = 2 on the outer radius at -18.
        for (int k = 1; k < 10; ++k) _painter.LineTo(centre + Vec2::FromAngle(Radians(36.0f * k - 90)) * radii[k % 2]);
        _painter.ClosePath();
    }

    void Spokes() {
        const Vec2 centre = Point();
        const float inner = Length();
        const float outer = Length();
        for (int k = 0; k < 8; ++k) {
            const Vec2 direction = Vec2::FromAngle(Radians(45.0f * k));
            _painter.MoveTo(centre + direction * inner);
            _painter.LineTo(centre + direction * outer);
        }
    }

    gfx::Painter& _painter;
    Vec2 _origin;
    float _scale;
    const IconStep& _step;
    std::size_t _next = 0;
};

} // namespace

Icon::Icon(IconKind kind, float size, Colour colour) : _kind(kind), _colour(colour) {
    Size(size).NoShrink().IgnorePointer();
}

Icon& Icon::SetKind(IconKind kind) {
    if (std::exchange(_kind, kind) != kind) Repaint();
    return *this;
}

Icon& Icon::SetColour(Colour colour) {
    if (std::exchange(_colour, colour) != colour) Repaint();
    return *this;
}

void Icon::Paint(gfx::Painter& painter, Rect content) {
    const float side = std::min(content.width, content.height);
    // Written as a negation so that a side that is not a number is turned away too.
    if (!(side >= SmallestSide)) return;
    painter.strokeColour = painter.fillColour = _colour;
    painter.lineJoin = gfx::LineJoin::Round;
    // Centres the square: content 40 wide and 24 high gives a side of 24, a scale of 1 and a left
    // margin of 8.
    const Vec2 origin = content.Centre() - Vec2{side, side} / 2;
    for (const IconStep& step : IconDrawing(_kind)) StepPainter(painter, origin, side / GridSize, step).Paint();
}

} // namespace quendari
