/*
 * Paints a festival's picture from fixed shapes. DrawFestival lays a Sketch over the target area
 * and hands it to the one drawing function that fits the festival, which calls smaller functions
 * for the parts. Positions are fractions of the area, with y growing downwards. Nothing is kept
 * between calls, and later shapes cover earlier ones, so the order of the calls decides what
 * stands in front.
 */
#include "screens/scenes/festival_art.hpp"

#include "art/kit/sketch.hpp"

namespace quendari {
namespace {

constexpr Colour Red{0.92f, 0.3f, 0.24f};
constexpr Colour Green{0.3f, 0.7f, 0.48f};
constexpr Colour Earth{0.56f, 0.4f, 0.2f};

struct Blob {
    Vec2 at;
    float size{};
};

// Thingyan: water thrown from a silver bowl, and a sprig of padauk.

void Splash(Sketch& sketch) {
    constexpr Colour Water{0.36f, 0.72f, 0.98f};
    constexpr Blob Drops[] = {
        {{0.8f, 0.42f}, 0.045f}, {{0.9f, 0.6f}, 0.055f}, {{0.7f, 0.24f}, 0.035f}, {{0.97f, 0.36f}, 0.03f}};
    // Three streams fan out from one point on the bowl's rim and end at (0.78, 0.34), (0.85, 0.48)
    // and (0.92, 0.62). The bowl is painted afterwards and hides the place where they start.
    for (int i = 0; i < 3; ++i)
        sketch.From({0.44f, 0.56f})
            .Curve({0.5f + 0.05f * i, 0.22f - 0.05f * i}, {0.66f + 0.06f * i, 0.1f + 0.04f * i},
                   {0.78f + 0.07f * i, 0.34f + 0.14f * i})
            .Stroke(Water.WithAlpha(0.85f), 0.045f);
    for (const Blob& drop : Drops) sketch.Drop(drop.at, drop.size, Water);
}

void SilverBowl(Sketch& sketch) {
    constexpr Colour Pewter{0.58f, 0.63f, 0.68f};
    sketch.From({0.2f, 0.56f})
        .Line({0.58f, 0.56f})
        .Curve({0.58f, 0.82f}, {0.5f, 0.92f}, {0.39f, 0.92f})
        .Curve({0.28f, 0.92f}, {0.2f, 0.82f}, {0.2f, 0.56f})
        .Fill({0.86f, 0.89f, 0.92f});
    sketch.Box({0.18f, 0.53f}, {0.6f, 0.59f}, Pewter);
    sketch.Quad({0.3f, 0.92f}, {0.48f, 0.92f}, {0.52f, 0.98f}, {0.26f, 0.98f}, Pewter);
    sketch.From({0.26f, 0.64f})
        .Curve({0.26f, 0.76f}, {0.29f, 0.84f}, {0.34f, 0.87f})
        .Stroke(Colour::White.WithAlpha(0.6f), 0.025f);
}

void PadaukSprig(Sketch& sketch) {
    constexpr Vec2 Blossoms[] = {{0.1f, 0.2f},   {0.16f, 0.14f}, {0.2f, 0.25f}, {0.05f, 0.3f},
                                 {0.25f, 0.34f}, {0.14f, 0.36f}, {0.28f, 0.44f}};
    sketch.From({0.34f, 0.55f}).Curve({0.3f, 0.38f}, {0.2f, 0.26f}, {0.08f, 0.2f}).Stroke({0.3f, 0.52f, 0.22f}, 0.03f);
    // Petals and centres go in separate passes, because neighbouring blossoms overlap and a later
    // petal disc would otherwise cover an earlier centre.
    for (const Vec2 at : Blossoms) sketch.Disc(at, 0.055f, {1, 0.84f, 0.18f});
    for (const Vec2 at : Blossoms) sketch.Disc(at, 0.018f, {0.95f, 0.6f, 0.1f});
}

void DrawThingyan(Sketch& sketch) {
    Splash(sketch);
    SilverBowl(sketch);
    PadaukSprig(sketch);
}

// The monsoon: a house standing in water under a rain cloud.

void RainCloud(Sketch& sketch) {
    constexpr Blob Puffs[] = {
        {{0.3f, 0.21f}, 0.12f}, {{0.42f, 0.17f}, 0.15f}, {{0.56f, 0.2f}, 0.13f}, {{0.68f, 0.23f}, 0.09f}};
    for (const Blob& puff : Puffs) sketch.Disc(puff.at, puff.size, {0.62f, 0.67f, 0.74f});
    // Nine streaks from x 0.2 to 0.8. `i % 3` staggers their tops over 0.35, 0.41 and 0.47, so
    // that they don't form a straight row.
    for (int i = 0; i < 9; ++i) {
        const Vec2 top{0.2f + 0.075f * i, 0.35f + 0.06f * (i % 3)};
        sketch.From(top).Line(top + Vec2{-0.02f, 0.09f}).Stroke({0.62f, 0.84f, 1, 0.9f}, 0.022f);
    }
}

// The walls reach down to 0.86, well below the water line near 0.74. FloodWater has to come later
// to submerge them.
void House(Sketch& sketch) {
    sketch.Box({0.36f, 0.52f}, {0.64f, 0.86f}, {0.9f, 0.82f, 0.66f});
    sketch.From({0.3f, 0.54f}).Line({0.5f, 0.36f}).Line({0.7f, 0.54f}).Fill({0.7f, 0.26f, 0.2f});
    sketch.Box({0.46f, 0.58f}, {0.54f, 0.68f}, {0.32f, 0.24f, 0.18f});
}

void FloodWater(Sketch& sketch) {
    constexpr Colour Foam = Colour::White.WithAlpha(0.55f);
    // Six waves of 0.16 lead from x 0.02 to 0.98, where the next line drops to the bottom corner.
    // A change to the number or length of the waves must move that corner too.
    sketch.From({0.02f, 0.74f})
        .Waves(6, 0.16f, -0.05f, 0.05f)
        .Line({0.98f, 0.99f})
        .Line({0.02f, 0.99f})
        .Fill({0.2f, 0.46f, 0.84f, 0.92f});
    sketch.From({0.12f, 0.84f}).Waves(4, 0.16f, -0.03f, 0.05f).Stroke(Foam, 0.02f);
    sketch.From({0.22f, 0.91f}).Waves(4, 0.16f, 0.03f, 0.05f).Stroke(Foam, 0.02f);
}

void DrawFlood(Sketch& sketch) {
    RainCloud(sketch);
    House(sketch);
    FloodWater(sketch);
}

// Thadingyut: a string of lanterns over three candles.

void Lanterns(Sketch& sketch) {
    constexpr Colour Amber{0.98f, 0.76f, 0.26f};
    // Papers and Heights are read with the same index, and the loop counts Papers, so Heights
    // needs at least as many entries.
    constexpr Colour Papers[] = {Red, Amber, Green, Amber, Red};
    constexpr float Heights[] = {0.23f, 0.28f, 0.3f, 0.28f, 0.23f};
    sketch.From({0.04f, 0.1f}).Curve({0.3f, 0.24f}, {0.7f, 0.24f}, {0.96f, 0.1f}).Stroke({0.72f, 0.56f, 0.3f}, 0.015f);
    for (int i = 0; i < Count(Papers); ++i) {
        const Vec2 at{0.18f + 0.16f * i, Heights[i]};
        // The wider, pale disc is the glow, and goes under the solid one.
        sketch.Disc(at, 0.075f, Papers[i].WithAlpha(0.28f));
        sketch.Disc(at, 0.05f, Papers[i]);
    }
}

// `top` is the upper end of the wax. The foot is fixed at 0.92, the upper edge of the stand, so a
// smaller `top.y` makes a taller candle, and the flame and its glow move with it.
void Candle(Sketch& sketch, Vec2 top) {
    constexpr Colour Flame{1, 0.7f, 0.2f};
    sketch.Disc({top.x, top.y - 0.1f}, 0.17f, Flame.WithAlpha(0.18f));
    sketch.Box({top.x - 0.035f, top.y}, {top.x + 0.035f, 0.92f}, {0.97f, 0.93f, 0.82f});
    sketch.Drop({top.x, top.y - 0.07f}, 0.05f, Flame);
    sketch.Drop({top.x, top.y - 0.05f}, 0.025f, {1, 0.95f, 0.7f});
}

void DrawThadingyut(Sketch& sketch) {
    Lanterns(sketch);
    for (const Vec2 top : {Vec2{0.3f, 0.58f}, Vec2{0.5f, 0.5f}, Vec2{0.7f, 0.62f}}) Candle(sketch, top);
    sketch.Quad({0.16f, 0.92f}, {0.84f, 0.92f}, {0.8f, 0.99f}, {0.2f, 0.99f}, Earth);
}

// The harvest: a sheaf of rice.

constexpr Colour Straw{0.88f, 0.7f, 0.28f};
constexpr Vec2 Waist{0.5f, 0.62f};

/// `lean` runs from -4 at the far left to 4 at the far right.
void RiceEar(Sketch& sketch, float lean) {
    // Outer ears droop: a lean of 0 puts the tip at (0.5, 0.14), and a lean of 4 at (0.925, 0.32).
    const Vec2 tip{0.5f + 0.10625f * lean, 0.14f + 0.045f * std::abs(lean)};
    const Vec2 neck{0.5f + 0.06375f * lean, 0.38f};
    sketch.From(Waist).Curve({0.5f + 0.0255f * lean, 0.48f}, {0.5f + 0.0765f * lean, 0.34f}, tip).Stroke(Straw, 0.026f);
    for (int grain = 0; grain < 4; ++grain) {
        // Grains alternate right and left of the line from the tip towards the neck, and stop at
        // three quarters of the way.
        const Vec2 aside = sketch.Offset({grain % 2 == 0 ? 0.02f : -0.02f, 0});
        sketch.Disc(Lerp(tip, neck, 0.25f * grain) + aside, 0.03f, {0.98f, 0.84f, 0.36f});
    }
}

void DrawHarvest(Sketch& sketch) {
    for (int stalk = -3; stalk <= 3; ++stalk)
        sketch.From(Waist).Line({0.5f + 0.045f * stalk, 0.97f}).Stroke(Straw, 0.03f);
    for (int ear = -4; ear <= 4; ++ear) RiceEar(sketch, static_cast<float>(ear));
    sketch.Quad({0.42f, 0.58f}, {0.58f, 0.58f}, {0.57f, 0.67f}, {0.43f, 0.67f}, {0.74f, 0.24f, 0.18f});
}

// The pagoda fair: a big wheel between two stalls, under bunting.

constexpr Colour FairColours[] = {
    Red, {0.98f, 0.84f, 0.3f}, Green, {0.36f, 0.6f, 0.95f}, {0.95f, 0.55f, 0.75f}, {0.98f, 0.62f, 0.22f}};
constexpr Colour Timber{0.62f, 0.42f, 0.24f};

/// Hangs from `top`, and narrows from the half width `upper` to `lower`.
void Hanging(Sketch& sketch, Vec2 top, float upper, float lower, float depth, Colour colour) {
    const auto point = [&](float x, float y) { return top + sketch.Offset({x, y}); };
    sketch.Quad(point(-upper, 0), point(upper, 0), point(lower, depth), point(-lower, depth), colour);
}

/// `side` is -1 for the left line and 1 for the right.
void Bunting(Sketch& sketch, float side, int firstColour) {
    sketch.From({0.5f, 0.08f})
        .Curve({0.5f + 0.18f * side, 0.3f}, {0.5f + 0.36f * side, 0.36f}, {0.5f + 0.49f * side, 0.34f})
        .Stroke({0.8f, 0.7f, 0.5f}, 0.012f);
    // The last pennant reads `firstColour + 3`. With six colours, `firstColour` may therefore be 0
    // to 2.
    for (int pennant = 0; pennant < 4; ++pennant) {
        const float along = 0.3f + 0.2f * pennant;
        // The square root stands in for the cord's curve. At 0.9 along, the pennant hangs from y
        // 0.346, close to the cord's end at 0.34.
        Hanging(sketch, {0.5f + 0.49f * side * along, 0.08f + 0.28f * std::sqrt(along)}, 0.032f, 0, 0.075f,
                FairColours[firstColour + pennant]);
    }
}

void BigWheel(Sketch& sketch) {
    constexpr Vec2 Hub{0.5f, 0.44f};
    constexpr float Radius = 0.34f;
    constexpr Colour Brass{0.96f, 0.78f, 0.34f};
    constexpr int Cars = 8;
    // Eight cars 45 degrees apart close the circle, and the 12 degrees turn the whole wheel a
    // little off the upright. Only the hanging point turns with the angle: Hanging keeps the cars
    // themselves level.
    const auto rim = [&](int car) { return Hub + sketch.Offset(Radius * Vec2::FromAngle(Radians(12 + 45.0f * car))); };
    for (const float foot : {0.36f, 0.64f}) sketch.From(Hub).Line({foot, 0.97f}).Stroke(Timber, 0.035f);
    sketch.Ring(Hub, Radius, Brass, 0.03f);
    for (int car = 0; car < Cars; ++car) sketch.From(Hub).Line(rim(car)).Stroke(Brass, 0.012f);
    // There are more cars than colours, so the remainder wraps: cars 6 and 7 take colours 0 and 1
    // again.
    for (int car = 0; car < Cars; ++car)
        Hanging(sketch, rim(car), 0.04f, 0.032f, 0.065f, FairColours[car % Count(FairColours)]);
    sketch.Disc(Hub, 0.045f, {0.74f, 0.52f, 0.14f});
}

void Stall(Sketch& sketch, float middle) {
    constexpr Colour Canvas{0.98f, 0.96f, 0.9f};
    constexpr float Stripe = 0.055f;
    sketch.Box({middle - 0.09f, 0.78f}, {middle + 0.09f, 0.97f}, Timber);
    sketch.Box({middle - 0.075f, 0.8f}, {middle + 0.075f, 0.88f}, {0.99f, 0.93f, 0.78f});
    for (int stripe = 0; stripe < 4; ++stripe) {
        // Four stripes of 0.055 run from 0.11 left of the middle to 0.11 right of it, so the
        // awning juts 0.02 past the stall on both sides.
        const float left = middle + Stripe * (stripe - 2);
        sketch.Box({left, 0.66f}, {left + Stripe, 0.79f}, stripe % 2 == 0 ? Red : Canvas);
    }
}

void DrawFair(Sketch& sketch) {
    Bunting(sketch, -1, 0);
    Bunting(sketch, 1, 2);
    BigWheel(sketch);
    Stall(sketch, 0.13f);
    Stall(sketch, 0.87f);
    // Comes last, to cover the feet of the wheel and the stalls, which end at 0.97.
    sketch.Box({0.02f, 0.965f}, {0.98f, 0.995f}, Earth);
}

} // namespace

void DrawFestival(gfx::Painter& painter, Rect area, Festival festival) {
    // An area this small, or an empty one, gets no picture at all.
    if (area.width < 8 || area.height < 8) return;
    Sketch sketch(painter, area);
    switch (festival) {
    case Festival::Thingyan: return DrawThingyan(sketch);
    case Festival::Flood: return DrawFlood(sketch);
    case Festival::Thadingyut: return DrawThadingyut(sketch);
    case Festival::Harvest: return DrawHarvest(sketch);
    case Festival::Tabaung: return DrawFair(sketch);
    case Festival::None: return;
    }
}

} // namespace quendari
