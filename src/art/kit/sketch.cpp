/*
 * Turns shares of a rectangle into painter coordinates and draws paths and simple shapes with
 * them. From starts a path, Line, Curve and Waves extend it, and Stroke or Fill paints it. At does
 * the conversion, while _pen remembers the last point in shares, because Waves builds on it.
 */
#include "art/kit/sketch.hpp"

#include "art/kit/drawn.hpp"

namespace quendari {

// Sets the round caps and joins on the painter itself, where they stay after the sketch is gone.
Sketch::Sketch(gfx::Painter& painter, Rect area) : _painter(painter), _area(area) {
    painter.lineCap = gfx::LineCap::Round;
    painter.lineJoin = gfx::LineJoin::Round;
}

Vec2 Sketch::At(Vec2 point) const {
    return {_area.x + point.x * _area.width, _area.y + point.y * _area.height};
}

Sketch& Sketch::From(Vec2 point) {
    _painter.BeginPath();
    _painter.MoveTo(At(point));
    _pen = point;
    return *this;
}

Sketch& Sketch::Line(Vec2 to) {
    _painter.LineTo(At(to));
    _pen = to;
    return *this;
}

Sketch& Sketch::Curve(Vec2 control1, Vec2 control2, Vec2 to) {
    _painter.BezierCurveTo(At(control1), At(control2), At(to));
    _pen = to;
    return *this;
}

// From (0, 0.5), two waves of length 0.5 and bend 0.1 dip to (0.5, 0.5), then rise and end at (1,
// 0.5).
Sketch& Sketch::Waves(int count, float length, float bend, float shoulder) {
    for (int i = 0; i < count; ++i, bend = -bend)
        Curve(_pen + Vec2{shoulder, bend}, _pen + Vec2{length - shoulder, bend}, _pen + Vec2{length, 0});
    return *this;
}

void Sketch::Stroke(Colour colour, float width) {
    _painter.strokeColour = colour;
    // A width of 0.05 in an area 40 high is a line of 2.
    _painter.lineWidth = width * _area.height;
    _painter.Stroke();
}

void Sketch::Fill(Colour colour) {
    _painter.ClosePath();
    _painter.fillColour = colour;
    _painter.Fill();
}

void Sketch::Disc(Vec2 centre, float radius, Colour colour) {
    TraceCircle(_painter, At(centre), radius * _area.height);
    _painter.fillColour = colour;
    _painter.Fill();
}

void Sketch::Ring(Vec2 centre, float radius, Colour colour, float width) {
    TraceCircle(_painter, At(centre), radius * _area.height);
    Stroke(colour, width);
}

void Sketch::Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Colour colour) {
    From(a).Line(b).Line(c).Line(d).Fill(colour);
}

void Sketch::Box(Vec2 topLeft, Vec2 bottomRight, Colour colour) {
    Quad(topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}, colour);
}

void Sketch::Drop(Vec2 at, float size, Colour colour) {
    // Offset keeps the drop's shape in a wide area: at 200 by 100 each x is halved. The tip lies
    // 1.5 sizes above at, the bottom one size below.
    const auto point = [&](float x, float y) { return at + Offset({x * size, y * size}); };
    From(point(0, -1.5f))
        .Curve(point(1.1f, -0.2f), point(1, 1), point(0, 1))
        .Curve(point(-1, 1), point(-1.1f, -0.2f), point(0, -1.5f))
        .Fill(colour);
}

} // namespace quendari
