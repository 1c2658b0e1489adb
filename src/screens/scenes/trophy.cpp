/*
 * Draws the trophy from flat vector shapes, with points given as shares of the target rectangle
 * and `y` running down. `DrawTrophy` paints from back to front: the cup covers the ends of the
 * handles, and the gloss and medallion lie on the cup.
 */
#include "screens/scenes/trophy.hpp"

#include "art/kit/sketch.hpp"

namespace quendari {
namespace {

constexpr Colour BrightGold{0.95f, 0.74f, 0.27f};
constexpr Colour DarkGold{0.72f, 0.5f, 0.14f};
constexpr Colour Teak{0.36f, 0.22f, 0.12f};
constexpr Colour Ivory{0.98f, 0.95f, 0.86f};

/// Turns a share of the trophy's width into the share of its height that a Sketch measures in.
constexpr float OfWidth(float share) {
    // 0.5 / 0.58 turns 0.15 of the width into about 0.129 of the height, the same length as long
    // as the rectangle keeps the proportions of `TrophySize`.
    return share * TrophySize.x / TrophySize.y;
}

void Handles(Sketch& sketch) {
    for (const float side : {-1.0f, 1.0f})
        sketch.From({0.5f + 0.3f * side, 0.1f})
            .Curve({0.5f + 0.52f * side, 0.1f}, {0.5f + 0.5f * side, 0.4f}, {0.5f + 0.2f * side, 0.42f})
            .Stroke(DarkGold, OfWidth(0.055f));
}

void Cup(Sketch& sketch) {
    // The right and left curves mirror each other around 0.5 (0.84 and 0.16, 0.66 and 0.34), so
    // change them in pairs.
    sketch.From({0.16f, 0.04f})
        .Line({0.84f, 0.04f})
        .Curve({0.84f, 0.42f}, {0.66f, 0.56f}, {0.56f, 0.6f})
        .Line({0.44f, 0.6f})
        .Curve({0.34f, 0.56f}, {0.16f, 0.42f}, {0.16f, 0.04f})
        .Fill(BrightGold);
    sketch.Box({0.14f, 0.02f}, {0.86f, 0.07f}, DarkGold);
}

void StemAndPlinth(Sketch& sketch) {
    sketch.Quad({0.45f, 0.6f}, {0.55f, 0.6f}, {0.58f, 0.76f}, {0.42f, 0.76f}, BrightGold);
    sketch.Quad({0.3f, 0.76f}, {0.7f, 0.76f}, {0.74f, 0.82f}, {0.26f, 0.82f}, BrightGold);
    sketch.Box({0.22f, 0.82f}, {0.78f, 0.99f}, Teak);
    sketch.Box({0.22f, 0.86f}, {0.78f, 0.88f}, DarkGold);
}

void Gloss(Sketch& sketch) {
    sketch.From({0.27f, 0.11f})
        .Curve({0.27f, 0.32f}, {0.34f, 0.44f}, {0.42f, 0.5f})
        .Stroke(Colour::White.WithAlpha(0.45f), OfWidth(0.035f));
}

void Medallion(Sketch& sketch, Colour gem) {
    sketch.Disc(TrophyGemCentre, OfWidth(0.15f), Ivory);
    sketch.Ring(TrophyGemCentre, OfWidth(0.15f), DarkGold, OfWidth(0.022f));
    // A gem radius of 0.125 inside 0.15 leaves a pale rim around it.
    sketch.Disc(TrophyGemCentre, OfWidth(TrophyGemRadius), gem);
}

} // namespace

void DrawTrophy(gfx::Painter& painter, Rect rect, Colour gem) {
    Sketch sketch(painter, rect);
    Handles(sketch);
    Cup(sketch);
    StemAndPlinth(sketch);
    Gloss(sketch);
    Medallion(sketch, gem);
}

} // namespace quendari
