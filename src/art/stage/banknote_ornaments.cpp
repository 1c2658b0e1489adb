/*
 * Draws the banknote's engravings as vector shapes. Each public function first gives up if its
 * space is too small, then makes a Graver, whose grid turns design coordinates into the painter's,
 * and draws from back to front, so that later shapes cover the joints of earlier ones. Emblem,
 * Flourish and Palace derive the grid's scale from the width they are given, whereas Rosette keeps
 * a scale of one and sizes its circles itself. Figures that occur twice are drawn again through a
 * mirrored or moved grid.
 */
#include "art/stage/banknote_ornaments.hpp"

#include "art/kit/palette.hpp"
#include "core/data/myanmar_outline.hpp"

namespace quendari::Banknote {
namespace {

using namespace Design;

// Smaller than this share of its design width, a drawing is left out: below 12 units for one
// designed 240 wide, below 25 for one of 500.
constexpr float SmallestScale = 0.05f;

// With a width of zero, as by default, Shape draws no outline.
struct Line {
    Colour colour = Colour::Clear;
    float width = 0;
};

/// Draws on a design grid.
class Graver {
public:
    // Points go through the grid, but line widths and arc radii through the plain scale, so both
    // must start from the same value.
    Graver(gfx::Painter& painter, float scale)
        : _painter(painter), _scale(scale), _grid(Affine::Scaling({scale, scale})) {}

    /// The same grid with another origin and axes; lines keep their widths.
    [[nodiscard]] Graver Moved(Vec2 origin, Vec2 axes) const {
        // A point is first multiplied by `axes`, then shifted by `origin`, then taken through the
        // old grid. With origin {240, 0} and axes {-1, 1}, x = 16 lands at 224. Arc radii ignore
        // the axes as well, so a shape that has to stretch with them should be an Ellipse.
        Graver moved = *this;
        moved._grid = _grid * Affine::Translation(origin) * Affine::Scaling(axes);
        return moved;
    }

    // Needs at least one point. The outline reuses the path that was just filled and is stroked
    // after it, so the fill cannot cover its inner half.
    void Shape(const std::vector<Vec2>& points, Colour fill, Line outline = {}) const {
        _painter.BeginPath();
        _painter.MoveTo(_grid.Apply(points.front()));
        for (const Vec2 point : std::span(points).subspan(1)) _painter.LineTo(_grid.Apply(point));
        _painter.ClosePath();
        _painter.fillColour = fill;
        _painter.Fill();
        if (outline.width > 0) Stroke(outline);
    }

    void Box(Vec2 from, Vec2 to, Colour fill, Line outline = {}) const {
        Shape({from, {to.x, from.y}, to, {from.x, to.y}}, fill, outline);
    }

    // A polygon of `steps` corners rather than a true curve. As each corner goes through the grid,
    // it follows mirrored and stretched axes. The first corner is not repeated at the end, because
    // Shape closes the path.
    void Ellipse(Vec2 centre, Vec2 radii, int steps, Colour fill, Line outline = {}) const {
        std::vector<Vec2> points;
        for (int i = 0; i < steps; ++i) {
            const Vec2 direction = Vec2::FromAngle(Tau * static_cast<float>(i) / static_cast<float>(steps));
            points.push_back(centre + Vec2{radii.x * direction.x, radii.y * direction.y});
        }
        Shape(points, fill, outline);
    }

    void Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, Line line) const {
        _painter.BeginPath();
        _painter.Arc(_grid.Apply(centre), radius * _scale, fromDegrees, toDegrees);
        Stroke(line);
    }

    // Round ends, unlike those of an arc, so that a thick curve such as a trunk does not look cut
    // off.
    void Curve(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, Line line) const {
        _painter.BeginPath();
        _painter.MoveTo(_grid.Apply(from));
        _painter.BezierCurveTo(_grid.Apply(control1), _grid.Apply(control2), _grid.Apply(to));
        Stroke(line, gfx::LineCap::Round);
    }

private:
    // Sets colour, width and cap for each stroke, so nothing is inherited from the one before.
    void Stroke(Line line, gfx::LineCap cap = gfx::LineCap::Butt) const {
        _painter.strokeColour = line.colour;
        _painter.lineWidth = line.width * _scale;
        _painter.lineCap = cap;
        _painter.Stroke();
    }

    gfx::Painter& _painter;
    float _scale;
    Affine _grid;
};

/// `count` circles whose centres lie on a circle of radius `orbit`.
void Ring(const Graver& graver, Vec2 centre, float orbit, float radius, int count, Line line) {
    // The centres are evenly spaced and the last does not fall on the first: 26 circles stand 360
    // / 26, about 13.8 degrees, apart.
    for (int i = 0; i < count; ++i)
        graver.Arc(centre + Vec2::FromAngle(Tau * static_cast<float>(i) / static_cast<float>(count)) * orbit, radius, 0,
                   360, line);
}

void Medallion(const Graver& graver, Vec2 centre) {
    using namespace MyanmarOutline;
    constexpr float MapHeight = 62;
    constexpr float LonScale = 0.9455f;
    // Design units for one degree of latitude, chosen so that the map's full range of latitudes is
    // 62 units high. LonScale makes a degree of longitude slightly narrower than that.
    constexpr float PerDegree = MapHeight / (MaxLat - MinLat);
    graver.Ellipse(centre, {52, 52}, 40, NoteRed, {{0.55f, 0.1f, 0.12f}, 2});
    graver.Arc(centre, 41, -60, 240, {NoteYellow, 5});

    // Latitude grows upwards and the grid's y downwards, hence the negative second axis.
    const Graver map = graver.Moved(centre, {PerDegree * LonScale, -PerDegree});
    for (const auto& polygon : Polygons) {
        std::vector<Vec2> points;
        // A polygon is a flat list of longitude and latitude in turn; an odd value at the end
        // would be passed over. Subtracting the middle of the bounds centres the map on the
        // medallion.
        for (std::size_t i = 0; i + 1 < polygon.size(); i += 2)
            points.push_back({polygon[i] - (MinLon + MaxLon) / 2, polygon[i + 1] - (MinLat + MaxLat) / 2});
        // Fewer than three points enclose nothing, and Shape cannot take an empty list.
        if (points.size() >= 3) map.Shape(points, NoteYellow);
    }
}

/// On the left, facing right.
void Elephant(const Graver& graver) {
    constexpr Colour Outline{0.42f, 0.5f, 0.68f};
    constexpr Line Hide{Outline, 1.6f};
    // The legs come first, so that the body hides their tops.
    graver.Box({16, 196}, {30, 236}, Colour::White, Hide);
    graver.Box({46, 196}, {60, 236}, Colour::White, Hide);
    graver.Ellipse({38, 186}, {31, 25}, 24, Colour::White, Hide);
    // The same curve twice: the white one, 8.5 wide, over the outline's 12 leaves an edge of 1.75
    // on each side, close to the 1.6 of the other outlines. The head comes next and covers the
    // trunk's root.
    for (const Line trunk : {Line{Outline, 12}, Line{Colour::White, 8.5f}})
        graver.Curve({70, 158}, {84, 150}, {84, 128}, {74, 116}, trunk);
    graver.Ellipse({62, 160}, {18, 18}, 20, Colour::White, Hide);
    graver.Ellipse({50, 162}, {9, 14}, 16, {0.92f, 0.93f, 0.96f}, Hide);
    graver.Ellipse({67, 156}, {2.2f, 2.2f}, 8, NoteTealDark);
    graver.Shape({{20, 168}, {52, 166}, {54, 198}, {22, 200}}, NoteRed, {NoteYellow, 2.5f});
    graver.Shape({{26, 176}, {47, 175}, {48, 190}, {27, 191}}, NoteBlue);
}

// The middle petal goes over the two at the sides, and the yellow ellipse hides the point where
// all three meet.
void Lotus(const Graver& graver) {
    constexpr Line Blush{{0.86f, 0.52f, 0.62f}, 1.5f};
    graver.Shape({{120, 112}, {92, 96}, {98, 78}, {112, 90}}, Colour::White, Blush);
    graver.Shape({{120, 112}, {148, 96}, {142, 78}, {128, 90}}, Colour::White, Blush);
    graver.Shape({{120, 114}, {108, 92}, {120, 68}, {132, 92}}, Colour::White, Blush);
    graver.Ellipse({120, 114}, {16, 6}, 16, NoteYellow);
}

/// A tiered spire on a grid whose origin is its foot and whose y runs towards its tip.
void Pyatthat(const Graver& graver, Colour roof, Colour tower) {
    graver.Box({-20, 0}, {20, 18}, tower);
    // Each roof is 10 high and starts 12 above the last. The lowest has a half width of 40 at y =
    // 18, where the tower ends; the fifth has 14 at y = 66 and ends at 76, just under the tip that
    // starts at 78.
    for (float tier = 0; tier < 5; ++tier) {
        const float half = 40 - 6.5f * tier;
        const float eaves = 18 + 12 * tier;
        graver.Shape({{-half, eaves}, {half, eaves}, {half - 9, eaves + 10}, {9 - half, eaves + 10}}, roof);
    }
    graver.Shape({{-5, 78}, {5, 78}, {0, 106}}, roof);
}

} // namespace

void Rosette(gfx::Painter& painter, Rect content) {
    const float radius = std::min(content.width, content.height) / 2;
    if (radius < 2) return;
    const Graver graver(painter, 1);
    const Vec2 centre = content.Centre();
    graver.Ellipse(centre, Vec2{0.96f, 0.96f} * radius, 40, {0.96f, 0.86f, 0.87f});
    // Both rings reach the same distance from the centre, 0.4 + 0.55 and 0.64 + 0.31 = 0.95 of the
    // radius, just inside the ellipse of 0.96 behind them.
    Ring(graver, centre, 0.4f * radius, 0.55f * radius, 26, {NoteRose.WithAlpha(0.8f), 2});
    Ring(graver, centre, 0.64f * radius, 0.31f * radius, 34, {NoteRose.WithAlpha(0.6f), 1.6f});
    // Mostly opaque, so it quietens the circles in the middle, where the note's words are laid.
    graver.Ellipse(centre, Vec2{0.5f, 0.78f} * radius, 40, {0.93f, 0.95f, 0.88f, 0.85f}, {NoteRose, 2});
}

void Emblem(gfx::Painter& painter, Rect content) {
    constexpr float Width = 240;
    constexpr Line Gilt{{0.7f, 0.56f, 0.12f}, 1.5f};
    if (content.width / Width < SmallestScale) return;
    const Graver graver(painter, content.width / Width);
    // Eight petals, at 22, 50 and so on up to 218, which leaves 22 on either side. The base drawn
    // next covers their lower parts.
    for (float x = 22; x < Width; x += 28) graver.Ellipse({x, 236}, {17, 15}, 16, NoteYellow, Gilt);
    graver.Shape({{8, 238}, {232, 238}, {222, 264}, {18, 264}}, NoteYellow, Gilt);
    Medallion(graver, {120, 164});
    Elephant(graver);
    // Mirrored about the middle of the design: x becomes 240 - x, so the two elephants face each
    // other.
    Elephant(graver.Moved({Width, 0}, {-1, 1}));
    Lotus(graver);
}

void Flourish(gfx::Painter& painter, Rect content) {
    constexpr Vec2 Size{78, 270};
    constexpr Line Outline{NoteTealDark, 1.5f};
    if (content.width / Size.x < SmallestScale) return;
    const Graver graver(painter, content.width / Size.x);
    // The second pass turns y into 270 - y, so the leaf whose tip is at 4 gets a twin with its tip
    // at 266. The lozenge is centred between them at 135.
    for (const Graver& half : {graver, graver.Moved({0, Size.y}, {1, -1})}) {
        half.Shape({{40, 4}, {64, 46}, {52, 92}, {40, 76}, {26, 96}, {14, 50}}, NoteBlue, Outline);
        half.Shape({{40, 26}, {50, 50}, {40, 66}, {30, 50}}, Lerp(NoteBlue, Colour::White, 0.55f));
    }
    graver.Shape({{40, 92}, {70, 135}, {40, 178}, {10, 135}}, NoteRed, Outline);
    graver.Ellipse({40, 135}, {11, 11}, 16, NoteYellow);
    graver.Ellipse({40, 135}, {5, 5}, 10, NoteRed);
}

void Palace(gfx::Painter& painter, Rect content) {
    constexpr float Width = 500;
    constexpr float Waterline = 124;
    constexpr float Spires[] = {140, 392};
    constexpr Colour Reflection{0.34f, 0.52f, 0.6f, 0.55f};
    constexpr Colour Brick{0.8f, 0.33f, 0.27f};
    if (content.width / Width < SmallestScale) return;
    const Graver graver(painter, content.width / Width);
    const auto band = [&](float top, float bottom, Colour colour) { graver.Box({0, top}, {Width, bottom}, colour); };

    band(0, Waterline, {0.91f, 0.94f, 0.84f});
    // Upper half circles that stand on the waterline. The largest, of 206, rises to 124 - 206 =
    // -82, beyond the drawing's top.
    for (float halo = 50; halo <= 206; halo += 26)
        graver.Arc({330, Waterline}, halo, 180, 360, {{0.5f, 0.7f, 0.72f, 0.35f}, 1.5f});
    // Twelve overlapping ellipses; the remainder by three varies their height in a cycle of 84, 87
    // and 90.
    for (float tree = 0; tree < 12; ++tree)
        graver.Ellipse({43 * tree + 18, 84 + 3 * std::fmod(tree, 3.f)}, {30, 15}, 14, {0.46f, 0.44f, 0.3f});

    band(Waterline, 210, {0.72f, 0.82f, 0.86f});
    band(130, 154, Reflection);
    // The spire's y runs towards its tip, so a positive axis hangs it upside down below the
    // waterline. Shortened to 0.8, the tip of 106 ends at 124 + 84.8 = 208.8, just within the
    // water's edge at 210.
    for (const float x : Spires) Pyatthat(graver.Moved({x, Waterline}, {1, 0.8f}), Reflection, Reflection);

    band(96, 118, Brick);
    // Blocks 11 wide with gaps of 9. They end at 97, one unit inside the wall that starts at 96,
    // so no seam shows between them.
    for (float merlon = 15; merlon < Width; merlon += 20) graver.Box({merlon - 11, 90}, {merlon, 97}, Brick);
    band(118, 126, {0.95f, 0.95f, 0.92f});
    // The negative axis stands the spires upright, and their tips reach 96 - 106 = -10. They are
    // drawn after the wall, so they stand in front of it, at the same x as their reflections.
    for (const float x : Spires) Pyatthat(graver.Moved({x, 96}, {1, -1}), {0.72f, 0.2f, 0.18f}, {0.93f, 0.88f, 0.82f});

    band(150, 158, {0.95f, 0.96f, 0.95f});
    for (float pier = 34; pier < Width; pier += 56) graver.Box({pier - 8, 158}, {pier, 172}, {0.8f, 0.86f, 0.88f});
    band(176, 180, Colour::White.WithAlpha(0.35f));
}

} // namespace quendari::Banknote
