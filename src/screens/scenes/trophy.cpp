#include "screens/scenes/trophy.hpp"

#include "art/kit/drawn.hpp"

namespace quendari {
namespace {

constexpr Colour BrightGold{0.95f, 0.74f, 0.27f};
constexpr Colour DarkGold{0.72f, 0.5f, 0.14f};
constexpr Colour Teak{0.36f, 0.22f, 0.12f};
constexpr Colour Ivory{0.98f, 0.95f, 0.86f};

/// Paints in shares of a rectangle's sides; widths and radii are shares of its width.
struct Pen {
    gfx::Painter& painter;
    Rect rect;

    Vec2 At(Vec2 share) const { return {rect.x + share.x * rect.width, rect.y + share.y * rect.height}; }

    void Begin(Vec2 from) const {
        painter.BeginPath();
        painter.MoveTo(At(from));
    }
    void Line(Vec2 to) const { painter.LineTo(At(to)); }
    void Curve(Vec2 control1, Vec2 control2, Vec2 to) const {
        painter.BezierCurveTo(At(control1), At(control2), At(to));
    }
    void Fill(Colour colour) const {
        painter.fillColour = colour;
        painter.Fill();
    }
    void Stroke(Colour colour, float width) const {
        painter.strokeColour = colour;
        painter.lineWidth = width * rect.width;
        painter.Stroke();
    }

    /// A trapezium around the middle line.
    void Slab(float top, float topWidth, float bottom, float bottomWidth, Colour colour) const {
        Begin({0.5f - topWidth / 2, top});
        Line({0.5f + topWidth / 2, top});
        Line({0.5f + bottomWidth / 2, bottom});
        Line({0.5f - bottomWidth / 2, bottom});
        painter.ClosePath();
        Fill(colour);
    }
    void Disc(float radius, Colour colour) const {
        TraceCircle(painter, At(TrophyGemCentre), radius * rect.width);
        Fill(colour);
    }
};

void Handles(const Pen& pen) {
    for (const float side : {-1.0f, 1.0f}) {
        pen.Begin({0.5f + 0.3f * side, 0.1f});
        pen.Curve({0.5f + 0.52f * side, 0.1f}, {0.5f + 0.5f * side, 0.4f}, {0.5f + 0.2f * side, 0.42f});
        pen.Stroke(DarkGold, 0.055f);
    }
}

void Cup(const Pen& pen) {
    pen.Begin({0.16f, 0.04f});
    pen.Line({0.84f, 0.04f});
    pen.Curve({0.84f, 0.42f}, {0.66f, 0.56f}, {0.56f, 0.6f});
    pen.Line({0.44f, 0.6f});
    pen.Curve({0.34f, 0.56f}, {0.16f, 0.42f}, {0.16f, 0.04f});
    pen.painter.ClosePath();
    pen.Fill(BrightGold);
    pen.Slab(0.02f, 0.72f, 0.07f, 0.72f, DarkGold);
}

void StemAndPlinth(const Pen& pen) {
    pen.Slab(0.6f, 0.1f, 0.76f, 0.16f, BrightGold);
    pen.Slab(0.76f, 0.4f, 0.82f, 0.48f, BrightGold);
    pen.Slab(0.82f, 0.56f, 0.99f, 0.56f, Teak);
    pen.Slab(0.86f, 0.56f, 0.88f, 0.56f, DarkGold);
}

void Gloss(const Pen& pen) {
    pen.Begin({0.27f, 0.11f});
    pen.Curve({0.27f, 0.32f}, {0.34f, 0.44f}, {0.42f, 0.5f});
    pen.Stroke({1, 1, 1, 0.45f}, 0.035f);
}

void Medallion(const Pen& pen, Colour gem) {
    pen.Disc(0.15f, Ivory);
    pen.Stroke(DarkGold, 0.022f);
    pen.Disc(TrophyGemRadius, gem);
}

} // namespace

void DrawTrophy(gfx::Painter& painter, Rect rect, Colour gem) {
    painter.lineCap = gfx::LineCap::Round;
    painter.lineJoin = gfx::LineJoin::Round;
    const Pen pen{painter, rect};
    Handles(pen);
    Cup(pen);
    StemAndPlinth(pen);
    Gloss(pen);
    Medallion(pen, gem);
}

} // namespace quendari
