/*
 * Paints the country with its city dots and lays a marker over it made of a ring, a ripple and a
 * name tag. City coordinates become spots once, in the constructor, where crowded ones are pushed
 * apart; painting and marker placement both project those same spots, so the marker sits on its
 * dot. The marker's parts are child elements rather than paint, so animating them needs no call to
 * Repaint. A new geometry places the marker again.
 */
#include "screens/table/myanmar_map_view.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/ui.hpp"
#include "core/data/myanmar_outline.hpp"

#include <algorithm>

namespace quendari {
namespace {

// In degrees, like the spots. An unowned dot is 2 × 0.13 = 0.26 across, so neighbours keep a
// sliver between them unless the dots are at their smallest size.
constexpr float DotGap = 0.299f;
constexpr float RippleTime = 0.9f;
constexpr int Ripples = 2;

ui::Element& Ring() {
    return ui::Make().Absolute().BorderColour(Design::Gold).Display(false);
}

void Circle(ui::Element& ring, Vec2 centre, float radius, float border) {
    ring.At(centre.x - radius, centre.y - radius).Size(2 * radius).Radius(radius).BorderWidth(std::max(1.5f, border));
}

/// The mainland and the islands as one path.
void TraceCountry(gfx::Painter& painter, const MapFrame& frame, Vec2 offset) {
    painter.BeginPath();
    for (const std::span<const float> polygon : MyanmarOutline::Polygons) {
        // A polygon is a flat run of longitude and latitude pairs, so i steps by two and names the
        // longitude.
        const auto point = [&](int i) { return frame.Project(MapFrame::Spot(polygon[i], polygon[i + 1])) + offset; };
        painter.MoveTo(point(0));
        for (int i = 2; i + 1 < Count(polygon); i += 2) painter.LineTo(point(i));
        painter.ClosePath();
    }
}

void PaintCountry(gfx::Painter& painter, const MapFrame& frame) {
    // The offset grows with the map: at a scale of 40 the shadow falls 3.6 right and 4.4 down. It
    // is filled first so that the land covers the rest of it.
    TraceCountry(painter, frame, Vec2{0.09f, 0.11f} * frame.scale);
    painter.fillColour = Design::MapShadow;
    painter.Fill();

    TraceCountry(painter, frame, {});
    painter.fillColour = Design::MapLand;
    painter.Fill();
    painter.strokeColour = Design::MapBorder;
    painter.lineWidth = std::max(1.0f, 0.05f * frame.scale);
    painter.Stroke();
}

} // namespace

// The owners are counted from _cities because the parameter has been moved from by then; this
// relies on _cities being declared before _owner.
MyanmarMapView::MyanmarMapView(std::vector<City> cities)
    : _cities(std::move(cities)), _owner(_cities.size(), Colour::Clear), _ripple(Ring()), _ring(Ring()),
      _tag(Ui::Row()), _tagDot(ui::Make()), _tagText(MakeLabel("", 9, Design::Ink)) {
    for (const City& city : _cities) _spots.push_back(MapFrame::Spot(city.lon, city.lat));
    Separate(_spots, DotGap);

    _ring.Background(Design::GoldTint(0.3f));
    _tag.Absolute().Translate(0, ui::Percent(-50)).Display(false).Add(_tagDot.NoShrink(), _tagText.NoShrink());
    _tag.Background(Design::Tile).Radius(Design::RadiusMd).Border(1.5f, Design::Gold);
    Add(_ripple, _ring, _tag).With(Motion::Inert).OnGeometry([this] { PlaceMarker(); });
}

int MyanmarMapView::CityOf(int square) const {
    for (int city = 0; city < CityCount(); ++city)
        if (SquareOf(city) == square) return city;
    return -1;
}

void MyanmarMapView::SetOwner(int city, Colour colour) {
    // The exchange stores the new colour and returns the old one, so setting the same owner again
    // costs no repaint.
    if (std::exchange(_owner[city], colour) != colour) Repaint();
}

void MyanmarMapView::Mark(int city, std::string name, Colour player) {
    _marked = city;
    // The old animation stops first, also when the marker is only being hidden.
    _anim.Cancel();
    for (ui::Element* part : {&_ring, &_ripple, &_tag}) part->Display(city >= 0);
    if (city < 0) return;

    _tagText.Text(std::move(name));
    _tagDot.Background(player);
    PlaceMarker();
    // Sets the opening state at once, so that the marker does not show the end of its last
    // animation until the timer first runs.
    Animate(0);
    _anim = EveryFrame([this](double elapsed) { return Animate(static_cast<float>(elapsed)); });
}

void MyanmarMapView::Paint(gfx::Painter& painter, Rect content) {
    const auto frame = MapFrame::Fit(content);
    if (!frame) return;
    painter.lineJoin = gfx::LineJoin::Round;
    painter.lineCap = gfx::LineCap::Round;
    PaintCountry(painter, *frame);
    // Owned dots are 1.4 times as large and come in a second pass, so they lie over unowned
    // neighbours whatever the order of the cities.
    PaintDots(painter, *frame, false);
    PaintDots(painter, *frame, true);
}

void MyanmarMapView::PaintDots(gfx::Painter& painter, const MapFrame& frame, bool owned) const {
    const float radius = frame.DotRadius() * (owned ? 1.4f : 1);
    painter.strokeColour = owned ? Colour::White : Design::MapDotRing;
    painter.lineWidth = std::max(1.0f, radius * (owned ? 0.34f : 0.3f));
    for (int city = 0; city < CityCount(); ++city) {
        if ((_owner[city].a > 0) != owned) continue;
        TraceCircle(painter, frame.Project(_spots[city]), radius);
        painter.fillColour = owned ? _owner[city] : Design::Tile;
        painter.Fill();
        painter.Stroke();
    }
}

void MyanmarMapView::PlaceMarker() {
    const auto frame = MapFrame::Fit(ContentRect());
    // Without a usable frame the marker keeps its old place until the geometry changes or a city
    // is marked again.
    if (_marked < 0 || !frame) return;
    const Vec2 city = frame->Project(_spots[_marked]);
    const float dot = frame->DotRadius();
    Circle(_ring, city, 2.4f * dot, 0.45f * dot);
    Circle(_ripple, city, 5 * dot, 0.3f * dot);

    const float em = std::max(9.0f, 0.42f * frame->scale);
    _tagText.FontSize(em);
    _tagDot.Size(0.55f * em).Radius(0.275f * em).MarginRight(0.35f * em);
    _tag.Padding(0.18f * em, 0.55f * em).Top(city.y);
    const float width = ContentRect().width;
    // Past 55% of the width the tag hangs to the left of the city, to keep it inside the panel. In
    // a panel 200 wide a city at 120 gives a right inset of 80 plus the ring's clearance. The
    // opposite side goes back to Auto, or an inset from an earlier city would still bind it.
    if (city.x > 0.55f * width)
        _tag.Left(ui::Auto).Right(width - city.x + 2.6f * dot);
    else
        _tag.Right(ui::Auto).Left(city.x + 2.6f * dot);
}

bool MyanmarMapView::Animate(float elapsed) {
    // The tag and ring arrive within a quarter of a second. The ripple runs twice, for 1.8 s in
    // all, and the result is true for just as long; at 1.35 s it is halfway through its second
    // round, at opacity 0.5.
    const float arrival = Clamp01(4 * elapsed);
    _tag.Opacity(arrival);
    _ring.Scale(SmoothStep(1.6f, 1, arrival));

    const bool rippling = elapsed < Ripples * RippleTime;
    const float phase = Repeat(elapsed, RippleTime) / RippleTime;
    _ripple.Display(rippling).Scale(Lerp(0.25f, 1.0f, EaseOutQuad(phase))).Opacity(1 - phase);
    return rippling;
}

} // namespace quendari
