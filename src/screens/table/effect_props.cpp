/*
 * Makes the short-lived props of board effects (badges, flying deeds and a gavel) and poses them.
 * The Make functions build an element sized by the unit `u`; the Pose functions work out its look
 * from the time or progress passed in and keep no state, so a caller poses the prop anew for each
 * frame. A badge is an anchor with one plate as its child, and the placement code relies on that
 * shape and on the anchor's name.
 */
#include "screens/table/effect_props.hpp"

#include "art/kit/drawn.hpp"
#include "art/kit/motion.hpp"
#include "art/kit/sketch.hpp"
#include "art/kit/ui.hpp"
#include "screens/table/caption_fit.hpp"

namespace quendari {
namespace {

constexpr Colour BadgePaper{0.99f, 0.97f, 0.91f, 0.96f};
constexpr Vec2 DeedSize{3.6f, 2.3f};

constexpr std::string_view BadgeName = "badge";

/// A badge's plate, centred on its anchor's place.
Rect PlateAround(const ui::Element& anchor, Vec2 plateSize) {
    // The anchor's inset is the plate's centre, since MakeBadge shifts the plate back by half its
    // own size.
    const Vec2 at{anchor.GetStyle().inset.left.value, anchor.GetStyle().inset.top.value};
    return {at.x - plateSize.x / 2, at.y - plateSize.y / 2, plateSize.x, plateSize.y};
}

/// The board's outer tiles are narrower than a long badge, which the screen's edge would cut; and two badges on
/// neighbouring tiles would cover each other's words, so a later one stands on top of those before it.
void KeepClear(ui::Element& anchor, const ui::Element& plate, Vec2 at, float margin) {
    const ui::Element* layer = anchor.Parent();
    if (!layer) return;
    const Vec2 size = plate.Bounds().Size();
    const float reach = size.x / 2 + margin;
    // Starts from the original `at`, not from the current inset, so repeated layouts do not add
    // up. In a layer 600 wide, a plate of 120 with a margin of 5 asked for at x = 30 is centred at
    // 65.
    Rect mine{Clamp(at.x, reach, layer->Bounds().width - reach) - size.x / 2, at.y - size.y / 2, size.x, size.y};
    for (const ui::Element* other : layer->Children()) {
        // Only earlier siblings are considered, so two badges never push each other in turn.
        if (other == &anchor) break;
        if (other->GetName() != BadgeName || other->Children().empty()) continue;
        const ui::Element& otherPlate = *other->Children().front();
        const Rect theirs = PlateAround(*other, otherPlate.Bounds().Size());
        if (mine.Overlaps(theirs)) mine.y = theirs.y - size.y - 0.25f * margin;
    }
    // Converts the corner back to a centre. Later badges read this inset through PlateAround and
    // so see the moved place.
    anchor.Left(mine.x + size.x / 2).Top(mine.y + size.y / 2);
}

void DrawGavel(gfx::Painter& painter, Rect content) {
    constexpr Vec2 Head{0.36f, 0.36f};
    // 0.7071 makes the diagonals unit length: the head reaches 0.22 either way along its axis and
    // 0.1 across it.
    constexpr Vec2 Along = 0.7071f * 0.22f * Vec2{1, -1};
    constexpr Vec2 Across = 0.7071f * 0.1f * Vec2{1, 1};
    Sketch sketch(painter, content);
    const auto slice = [&](float from, float to, float girth, Colour colour) {
        const Vec2 side = girth * Across;
        const Vec2 a = Head + from * Along;
        const Vec2 b = Head + to * Along;
        sketch.Quad(a + side, b + side, b - side, a - side, colour);
    };
    // The handle is drawn first so that the head covers its upper end. Its lower end at 0.85 is
    // the pivot that MakeGavel sets.
    sketch.From({0.85f, 0.85f}).Line(Head).Stroke({0.45f, 0.28f, 0.14f}, 0.07f);
    slice(-1, 1, 1, {0.58f, 0.36f, 0.18f});
    slice(0.8f, 0.92f, 1.05f, Design::Gold);
    slice(-0.8f, -0.92f, 1.05f, Design::Gold);
}

float GavelAngle(const Knocking& knocking, float t) {
    constexpr float Raised = -40;
    constexpr float Struck = 8;
    constexpr float Resting = -12;
    constexpr float Strikes = 0.55f;
    const float knock = t / knocking.beat;
    if (knock >= static_cast<float>(knocking.knocks)) return Resting;
    const float phase = Repeat(knock, 1);
    const float swing = phase / Strikes;
    // The squared swing speeds up towards the blow, and the rest of the beat eases back. With a
    // beat of 1 s, t = 0.275 gives -40 + 48 * 0.25 = -28 degrees, and t = 0.775 gives -2.
    return swing < 1 ? Lerp(Raised, Struck, swing * swing) : Lerp(Struck, Resting, InverseLerp(Strikes, 1, phase));
}

} // namespace

ui::Element& MakeBadge(Vec2 at, const BadgeLook& look, float u) {
    auto& plate = ui::Make().At(0, 0).Translate(ui::Percent(-50), ui::Percent(-50)).Padding(0.08f * u, 0.4f * u);
    plate.Background(BadgePaper).Radius(0.25f * u).Border(std::max(0.1f * u, 2.0f), look.ink);
    plate.Add(MakeLabel(look.text, 0.8f * u, look.ink).Bold());
    // Opacity 0 keeps the badge unseen until PoseBadge first runs.
    auto& anchor = ui::Make().Name(std::string(BadgeName)).At(at.x, at.y).Opacity(0).Add(plate).With(Motion::Inert);
    // The plate's size depends on its text and is known only after layout, so the placing waits
    // for the geometry callback. It changes the inset while PoseBadge changes the translation, so
    // neither undoes the other.
    plate.OnGeometry([&anchor, &plate, at, u] { KeepClear(anchor, plate, at, 0.25f * u); });
    return anchor;
}

void PoseBadge(ui::Element& badge, const BadgeLook& look, float u, float t, float life, float drop) {
    constexpr float Lands = 0.16f;
    // The last 35 percent of the life is the exit: with a life of 2 s, at 1.65 s the badge has
    // risen 0.6 u and is half faded.
    const float leaving = InverseLerp(0.65f * life, life, t);
    badge.Translate(0, drop - 1.2f * u * leaving);
    if (look.entrance == Entrance::Slam) {
        const float fallen = Clamp01(t / Lands);
        // A brief squash after landing: at 0.23 s the scale dips to 0.93, and it is back at 1 by
        // 0.3 s.
        const float give = 0.07f * std::sin(Pi * Clamp01((t - Lands) / 0.14f));
        badge.Scale(Lerp(1.8f, 1.0f, fallen * fallen) - give).Rotate(look.angle * (2 - fallen));
        badge.Opacity((1 - leaving) * Clamp01(t / 0.05f));
    } else {
        badge.Scale(0.3f + 0.7f * EaseOutBack(Clamp01(t / 0.26f))).Rotate(look.angle);
        badge.Opacity((1 - leaving) * Clamp01(t / 0.12f));
    }
}

float BadgeDropClearOf(const ui::Element& badge, Rect card, float u) {
    const ui::Element* layer = badge.Parent();
    if (layer == nullptr || badge.Children().empty()) return 0;
    const Rect plate = badge.Children().front()->WorldBounds();
    if (plate.IsEmpty()) return 0;
    // Only the vertical shift is returned, negative for upwards, in the same sense as PoseBadge's
    // `drop`. A badge without a parent, a plate or a size gives 0.
    return ClearOfCard(plate, card, layer->WorldBounds(), 0.25f * u).y - plate.y;
}

// Tries above the card, then below it, then the top of the room. With a card from 100 to 300, a
// gap of 5 and a badge 40 high, above means y = 55; if the room starts at 60 that fails, and below
// means y = 305, which needs a room reaching 345.
Rect ClearOfCard(Rect badge, Rect card, Rect room, float gap) {
    const Rect kept = card.Inflated(gap);
    if (!badge.Overlaps(kept)) return badge;
    Rect moved = badge;
    moved.y = kept.y - badge.height;
    if (moved.y >= room.y) return moved;
    moved.y = kept.Bottom();
    if (moved.Bottom() <= room.Bottom()) return moved;
    moved.y = room.y;
    return moved;
}

ui::Element& MakeFlyingDeed(std::string name, Colour band, float u) {
    const float w = DeedSize.x * u;
    const float h = DeedSize.y * u;
    // The name is measured before it is moved into the label. With u = 20 the deed is 72 wide, so
    // a name of 10 em gets 6.48 instead of 11. EstimateEm never returns less than 0.5, so the
    // division holds for an empty name.
    const float nameSize = std::min(0.55f * u, 0.9f * w / EstimateEm(name));
    return ui::Make()
        .At(-w / 2, -h / 2)
        .Size(w, h)
        .Background(Design::Tile)
        .Radius(0.15f * u)
        .Border(1.5f, Design::TileLine)
        .Clip()
        .Add(ui::Make().Height(0.3f * h).NoShrink().Background(band),
             MakeLabel(std::move(name), nameSize, Design::Ink).Centre().NoShrink().MarginTop(0.08f * h),
             ui::Make().Height(1).NoShrink().Background(Design::TileLine).MarginTop(0.08f * h).MarginX(0.15f * w))
        .With(Motion::Inert);
}

void PoseFlyingDeed(ui::Element& deed, Vec2 from, Vec2 to, float u, float k) {
    // The lift is zero at both ends and greatest at k = 0.5, where the deed is 3 u above its path
    // and tilted by -14 degrees.
    const float lift = std::sin(Pi * k);
    const float way = EaseInOut(k);
    const Vec2 at = Lerp(from, to, way);
    deed.Translate(at.x, at.y - 3 * u * lift).Rotate(-14 * lift);
    deed.Scale((1 - 0.55f * way) * Lerp(0.6f, 1.0f, k / 0.15f)).Opacity(InverseLerp(1, 0.9f, k));
}

ui::Element& MakeGavel(Vec2 at, float u) {
    const float side = 3.4f * u;
    return ui::Make<Drawn>(DrawGavel)
        .At(at.x + 0.6f * u, at.y - 0.8f * side)
        .Size(side)
        .Origin(ui::Percent(85), ui::Percent(85));
}

void PoseGavel(ui::Element& gavel, const Knocking& knocking, float t) {
    gavel.Rotate(GavelAngle(knocking, t));
    // The product fades the gavel in over the first 0.08 s and out over the last `fade` seconds,
    // which must not be zero: with a fade of 0.4 and 0.1 s left, the opacity is 0.25.
    gavel.Opacity(Clamp01((knocking.Total() - t) / knocking.fade) * Clamp01(t / 0.08f));
}

} // namespace quendari
