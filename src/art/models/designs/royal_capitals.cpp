// The 18 royal capitals of the heritage board.

#include "art/models/designs/blueprint.hpp"

namespace quendari::Landmarks {
namespace {

using enum M;

/// A log lies along x, from where it is placed towards -x.
constexpr Turn Lying{.roll = 90};

/// A ruined wall above the river.
void Tagaung(Kit& k) {
    k.Plate(Grass);
    k.Water(0, -0.15, 1, 0.14);
    k.Box(Sand, {0, G, -0.075}, {1, 0.006, 0.02});
    // A height of 0 marks the opening. It is entry 4, so it falls at -0.44 + 0.098 * 4 = -0.048,
    // between the two gate towers at -0.1 and 0.
    constexpr double Heights[] = {0.1, 0.13, 0.07, 0.12, 0, 0.11, 0.14, 0.08, 0.12, 0.05};
    // Blocks are 0.09 wide but 0.098 apart, which leaves visible joints. The test skips the
    // opening, where a box of no height would otherwise be drawn.
    for (int i = 0; i < Count(Heights); ++i)
        if (Heights[i] > 0) k.Box(Brick, {-0.44 + 0.098 * i, G, 0.06}, {0.09, Heights[i], 0.06});
    k.Box(Brick, {-0.1, G, 0.06}, {0.035, 0.19, 0.07});
    k.Box(Brick, {0, G, 0.06}, {0.035, 0.17, 0.07});
    k.Box(Brick, {0.24, G, -0.01}, {0.06, 0.025, 0.04}, {.yaw = 25});
    k.Tree(-0.36, 0.17);
    k.Tree(0.3, 0.18, 0.9);
    k.Palm(0.44, 0.15, 0.8);
    k.Boat(-0.2, -0.15, 0.2, 6);
}

/// A trading ship, and gold on the shore.
void Thaton(Kit& k) {
    k.Plate(Water);
    // The sand ends at 0.025 + 0.03 = 0.055, and so the cargo on the shore starts at that height
    // rather than at G.
    k.Box(Sand, {0, 0.025, 0.16}, {1, 0.03, 0.13});

    // The 5 degree heading is repeated on the deck and both sails. Change one and change them all,
    // or the deck will stick out of the hull. The upright masts need no turn.
    k.Boat(-0.12, -0.07, 0.5, 5);
    k.Box(Wood, {-0.12, 0.055, -0.07}, {0.36, 0.012, 0.07}, {.yaw = 5});
    k.Cyl(Wood, {-0.16, 0.055, -0.07}, 0.007, 0.3);
    k.Box(White, {-0.16, 0.155, -0.074}, {0.2, 0.17, 0.004}, {.yaw = 5});
    k.Cyl(Wood, {0.02, 0.055, -0.075}, 0.006, 0.2);
    k.Box(Red, {0.02, 0.125, -0.079}, {0.12, 0.1, 0.004}, {.yaw = 5});

    // Two ingots side by side with a third on top: 0.055 + 0.022 = 0.077, centred between them at
    // x 0.28.
    for (Vec3 ingot : {Vec3{0.24, 0.055, 0.14}, {0.32, 0.055, 0.14}, {0.28, 0.077, 0.14}})
        k.Box(Gold, ingot, {0.07, 0.022, 0.035});
    k.Box(Wood, {0.08, 0.055, 0.16}, {0.07, 0.055, 0.06});
    k.Box(Wood, {0.14, 0.055, 0.12}, {0.05, 0.04, 0.05}, {.yaw = 20});
    k.Palm(-0.38, 0.17);
    k.Palm(0.44, 0.18, 0.85, -8);
}

/// Excavated foundations and a gate.
void Beikthano(Kit& k) {
    k.Plate(Ground);
    // The four outer walls meet in flush corners: the long ones span x -0.18 to 0.38 and the short
    // ones z -0.095 to 0.155. Lengthen one wall and its neighbours have to move.
    k.Box(Brick, {0.1, G, 0.14}, {0.56, 0.045, 0.03});
    k.Box(Brick, {0.1, G, -0.08}, {0.56, 0.035, 0.03});
    k.Box(Brick, {-0.165, G, 0.03}, {0.03, 0.04, 0.25});
    k.Box(Brick, {0.365, G, 0.03}, {0.03, 0.05, 0.25});
    // The inner walls are 0.19 long because that is exactly the distance between the inner faces
    // of the front and back walls, z -0.065 to 0.125.
    k.Box(Brick, {0.02, G, 0.03}, {0.025, 0.03, 0.19});
    k.Box(Brick, {0.19, G, 0.03}, {0.025, 0.035, 0.19});
    for (int i = 0; i < 4; ++i) k.Cyl(Brick, {-0.08 + 0.125 * i, G, 0.03}, 0.016, i % 2 == 0 ? 0.05 : 0.08);

    // Opposite yaws of 28 degrees splay the two gate walls as mirror images about z 0.04.
    k.Box(Brick, {-0.36, G, -0.02}, {0.14, 0.11, 0.04}, {.yaw = 28});
    k.Box(Brick, {-0.36, G, 0.1}, {0.14, 0.09, 0.04}, {.yaw = -28});
    k.Palm(-0.44, 0.18, 0.9);
    k.Palm(0.45, -0.14, 0.8, -6);
    for (auto [x, z] : {Spot{-0.22, -0.16}, {0.28, -0.16}, {0.44, 0.16}})
        k.Ball(Leaf, {x, 0.047, z}, {0.035, 0.018, 0.03});
}

// Rocks are set around the pool's edge to hide its straight outline. The three white balls are
// steam: they shrink as they rise and sway in x, with space between them so they read as separate
// puffs.
void HotSpring(Kit& k) {
    k.Water(-0.2, 0, 0.34, 0.22);
    for (auto [x, z] : {Spot{-0.38, 0.08}, {-0.2, 0.13}, {-0.02, -0.07}}) k.Rock(x, z, 0.04);
    for (auto [x, z] : {Spot{-0.36, -0.08}, {-0.03, 0.09}, {-0.2, -0.13}}) k.Rock(x, z, 0.035);
    k.Ball(White, {-0.24, 0.105, 0.02}, {0.05, 0.035, 0.04});
    k.Ball(White, {-0.17, 0.185, 0}, {0.04, 0.03, 0.035});
    k.Ball(White, {-0.22, 0.265, 0.02}, {0.03, 0.022, 0.025});
}

/// A hot spring, salt pans and a broken gateway.
void Halin(Kit& k) {
    k.Plate(Ground);
    HotSpring(k);
    for (double x : {0.2, 0.32})
        for (double z : {-0.14, -0.05}) {
            k.Box(Wood, {x, G, z}, {0.11, 0.012, 0.08});
            // The salt is 0.015 smaller than its tray each way, so a wooden rim 0.0075 wide
            // remains on every side.
            k.Box(White, {x, 0.039, z}, {0.095, 0.012, 0.065});
        }
    k.Box(Brick, {0.2, G, 0.15}, {0.045, 0.2, 0.06});
    k.Box(Brick, {0.36, G, 0.15}, {0.045, 0.13, 0.06});
    // The lintel rests on the taller post and ends at x 0.3, short of the other post's face at
    // 0.3375. That break is what makes the gateway look ruined.
    k.Box(Brick, {0.24, 0.235, 0.15}, {0.12, 0.03, 0.06});
    k.Tree(0.46, 0.02, 0.9);
}

/// A curved city wall and silver coins.
void SriKsetra(Kit& k) {
    // Index 4 is the middle of nine segments, so leaving it out opens the wall at its centre.
    // Change the segment count and this index must change as well.
    constexpr int Gateway = 4;
    k.Plate(Grass);
    for (int i = 0; i < 9; ++i) {
        if (i == Gateway) continue;
        // The angles run from 232 to 232 + 9.5 * 8 = 308 degrees, evenly about 270, which points
        // towards -z.
        const float angle = 232 + 9.5f * i;
        // The circle has radius 0.6 and its centre at z 0.64, behind the plate's middle, so only a
        // shallow arc is seen. The middle lies at z 0.04 and the ends curve back to about 0.17.
        const Vec2 arc = Vec2::FromAngle(Radians(angle)) * 0.6f;
        // The yaw turns each block along the arc: at 270 it comes to a full turn, so the block
        // lies straight, and at 232 it equals 38 degrees. Heights repeat as 0.08, 0.1 and 0.12 for
        // a worn top.
        k.Box(Brick, {arc.x, G, 0.64 + arc.y}, {0.105, 0.08 + 0.02 * (i % 3), 0.045}, {.yaw = -(angle + 90.0)});
    }
    k.Disc(Metal, {0, 0.165, -0.08}, 0.12, 0.03);
    // Each layer of the coin has a smaller z than the one before, so the rings stack towards the
    // viewer instead of sharing a plane.
    k.Disc(White, {0, 0.165, -0.084}, 0.085, 0.004);
    k.Disc(Metal, {0, 0.165, -0.087}, 0.03, 0.004);
    k.CoinPiles(Metal, 0.05, 0.018, {{-0.22, -0.13, 4}, {0.2, -0.14, 6}, {0.32, -0.08, 3}});
    k.Palm(-0.42, 0.02, 0.9);
    k.Palm(0.44, 0.06, 0.85, -8);
}

/// Rice drying on mats before two round huts.
void Dhanyawadi(Kit& k) {
    k.Plate(Grass);
    for (double x : {-0.33, -0.12, 0.09}) {
        k.Box(Bamboo, {x, G, -0.1}, {0.19, 0.012, 0.18});
        // Four rows run from z -0.165 to -0.036, inside the mat's -0.19 to -0.01.
        for (int row = 0; row < 4; ++row) k.Box(Gold, {x, 0.047, -0.165 + 0.043 * row}, {0.17, 0.014, 0.012});
    }
    for (double x : {-0.26, 0.02}) {
        k.Posts(Wood, {x, G, 0.13}, 0.045, 0.035, 0.008, 0.06);
        k.Cyl(Bamboo, {x, 0.095, 0.13}, 0.075, 0.1);
        // The roof starts where the wall ends, 0.095 + 0.1 = 0.195, and its radius of 0.1 against
        // 0.075 gives eaves of 0.025.
        k.Cone(Roof, {x, 0.195, 0.13}, 0.1, 0.08, 12);
    }
    k.Water(0.4, 0.02, 0.14, 0.45, 8);
    k.Person(0.22, -0.02, White, 0.8);
    // The hat's height is set by hand for a person of size 0.8 and does not follow that size.
    k.Cone(Sand, {0.22, 0.16, -0.02}, 0.035, 0.022, 10);
    k.Tree(0.26, 0.17, 0.8);
}

/// Rock-cut ruins and an inscribed stele.
void Vesali(Kit& k) {
    k.Plate(Grass);
    k.Water(0, 0.17, 1, 0.1);
    k.Box(Rock, {-0.3, G, 0.04}, {0.26, 0.12, 0.07});
    // The upper blocks are shorter than the walls beneath and set off centre, which gives the
    // ruins a broken skyline.
    k.Box(Rock, {-0.36, 0.155, 0.04}, {0.12, 0.05, 0.07});
    k.Box(Rock, {0.3, G, 0.04}, {0.3, 0.09, 0.07});
    k.Box(Rock, {0.38, 0.125, 0.04}, {0.1, 0.06, 0.07});
    k.Box(Stone, {-0.12, G, 0.04}, {0.06, 0.2, 0.08});
    k.Box(Stone, {0.1, G, 0.04}, {0.06, 0.16, 0.08});

    k.Box(Rock, {0.02, G, -0.1}, {0.1, 0.045, 0.06}, {.yaw = 32});
    k.Box(Rock, {-0.2, G, -0.13}, {0.07, 0.04, 0.05}, {.yaw = -18});
    k.Box(Rock, {0.24, G, -0.12}, {0.06, 0.035, 0.05}, {.yaw = 55});
    k.Box(Stone, {-0.4, G, -0.12}, {0.05, 0.24, 0.04});
    k.Box(Dark, {-0.4, 0.115, -0.142}, {0.035, 0.12, 0.003});
    k.Tree(0.44, -0.14, 0.9);
    k.Tree(-0.02, 0.1, 0.7);
}

/// A stepped temple among hills.
void MraukU(Kit& k) {
    k.Plate(Grass);
    // A ball is placed by its centre, so at G only the upper half shows and it reads as a rounded
    // hill.
    k.Ball(Leaf, {-0.38, G, 0.16}, {0.11, 0.2, 0.07});
    k.Ball(Leaf, {0.37, G, 0.16}, {0.12, 0.22, 0.07});
    k.Ball(Grass, {0.02, G, 0.19}, {0.2, 0.14, 0.04});

    // Each terrace is 0.16 narrower and 0.08 shallower, and sits 0.01 further back. The fronts
    // fall at z -0.15, -0.1 and -0.05, leaving ledges of 0.05 in front but only 0.03 behind.
    for (int terrace = 0; terrace < 3; ++terrace)
        k.Box(Rock, {0, G + 0.06 * terrace, 0.01 * terrace}, {0.62 - 0.16 * terrace, 0.06, 0.3 - 0.08 * terrace});
    // The stairs climb one flight per terrace, 0.04 further back each time, and each flight starts
    // at the height where the one below ends. They must follow if the terraces change.
    k.Box(Stone, {0, G, -0.16}, {0.07, 0.05, 0.04});
    k.Box(Stone, {0, 0.085, -0.12}, {0.07, 0.055, 0.04});
    k.Box(Stone, {0, 0.14, -0.08}, {0.07, 0.06, 0.04});
    k.Box(Wood, {0, 0.215, 0.02}, {0.2, 0.06, 0.09});
    k.Gable(Roof, {0, 0.275, 0.02}, {0.25, 0.06, 0.13});
    k.Gable(Roof, {0, 0.32, 0.02}, {0.14, 0.045, 0.08});
    k.Tree(-0.44, -0.14, 0.8);
    k.Tree(0.45, -0.12, 0.9);
}

void HillFort(Kit& k, double x, double z, double hill, M flag) {
    // The hill is half a ball whose top is at G + hill. Starting the fort at 0.9 of that sinks its
    // floor into the crown, so no space shows underneath; a hill of 0.13 puts it 0.117 above G.
    const double base = G + 0.9 * hill;
    k.Ball(Leaf, {x, G, z}, {0.17, hill, 0.15});
    k.Box(Brick, {x, base, z}, {0.13, 0.08, 0.1});
    for (double dx : {-0.05, 0.0, 0.05}) k.Box(Brick, {x + dx, base + 0.08, z - 0.04}, {0.028, 0.022, 0.02});
    k.Box(Dark, {x, base, z - 0.051}, {0.035, 0.05, 0.003});
    k.Cyl(Wood, {x + 0.03, base + 0.08, z + 0.02}, 0.005, 0.15);
    // The flag is centred 0.065 from the fort's middle and is 0.065 wide, so its near edge is at
    // 0.0325, touching the pole at 0.03.
    k.Box(flag, {x + 0.065, base + 0.185, z + 0.02}, {0.065, 0.04, 0.004});
}

/// The forts of the three brothers.
void Myinsaing(Kit& k) {
    k.Plate(Grass);
    HillFort(k, -0.31, 0, 0.08, Red);
    HillFort(k, 0, 0.08, 0.13, Gold);
    HillFort(k, 0.31, 0, 0.09, Blue);
    for (auto [x, z] : {Spot{-0.46, -0.16}, {0.16, -0.17}, {0.46, -0.16}}) k.Tree(x, z, 0.7);
}

/// A hall on stilts behind a low wall.
void Pinya(Kit& k) {
    k.Plate(Grass);
    // Draws each wall and its gate pier twice, mirrored in x. The pier's outer face and the wall's
    // end meet at 0.09, and the piers leave an entrance 0.1 wide.
    for (double side : {-1, 1}) {
        k.Box(Brick, {0.29 * side, G, -0.14}, {0.4, 0.06, 0.04});
        k.Box(Brick, {0.07 * side, G, -0.14}, {0.04, 0.1, 0.05});
    }
    for (int i = 0; i < 5; ++i)
        for (double z : {0.02, 0.12}) k.Cyl(Wood, {-0.24 + 0.12 * i, G, z}, 0.009, 0.06);
    k.Box(Wood, {0, 0.095, 0.07}, {0.58, 0.1, 0.15});
    for (double x : {-0.2, -0.07, 0.07, 0.2}) k.Box(Dark, {x, 0.125, -0.006}, {0.05, 0.05, 0.003});
    // Three roofs are stacked, each starting below the ridge of the last: the first reaches 0.275
    // and the second begins at 0.25.
    k.Gable(Roof, {0, 0.195, 0.07}, {0.66, 0.08, 0.21});
    k.Gable(Red, {0, 0.25, 0.07}, {0.4, 0.06, 0.13});
    k.Gable(Roof, {0, 0.29, 0.07}, {0.2, 0.05, 0.08});
    k.Box(Wood, {0, G, -0.03}, {0.08, 0.03, 0.05});
    k.Box(Wood, {0, 0.065, -0.015}, {0.08, 0.03, 0.03});
    k.Palm(-0.44, 0.1);
    k.Palm(0.45, 0.08, 0.9, -8);
}

/// A monastery below the mountains.
void Mohnyin(Kit& k) {
    k.Plate(Grass);
    k.Cone(Leaf, {-0.3, G, 0.14}, 0.22, 0.3, 8);
    // The rock starts inside the green cone but has steeper sides, so it breaks out higher up as a
    // bare summit.
    k.Cone(Rock, {-0.3, 0.175, 0.14}, 0.11, 0.2, 6);
    k.Cone(Leaf, {0.36, G, 0.16}, 0.18, 0.22, 8);

    k.Box(White, {0.04, G, 0}, {0.34, 0.09, 0.18});
    k.Box(Wood, {0.04, 0.125, 0}, {0.28, 0.08, 0.14});
    for (double x : {-0.06, 0.04, 0.14}) k.Box(Dark, {x, 0.145, -0.071}, {0.04, 0.045, 0.003});
    k.Tiers(Roof, 0.04, 0, {{0.205, 0.2, 0.11, 0.06}, {0.25, 0.13, 0.075, 0.05}, {0.285, 0.075, 0.045, 0.045}});
    k.Spire({0.04, 0.32, 0}, 0.01, 0.05);
    k.Box(Stone, {0.04, G, -0.12}, {0.09, 0.03, 0.06});

    k.Pine(-0.44, -0.12);
    k.Pine(-0.3, -0.16, 0.8);
    k.Pine(0.42, -0.1, 0.9);
    k.Pine(0.3, -0.17, 0.7);
}

/// A river ship under a square sail.
void Pyay(Kit& k) {
    // Keeps hull, deck, cabin, sail and yards on one heading. Boat and Gable take only the angle,
    // so they are passed Heading.yaw.
    constexpr Turn Heading{.yaw = -6};
    k.Plate(Water);
    k.Ball(Leaf, {-0.4, G, 0.17}, {0.2, 0.18, 0.1});
    k.Ball(Grass, {-0.16, G, 0.2}, {0.16, 0.1, 0.07});
    k.Ball(Sand, {0.36, G, 0.19}, {0.2, 0.03, 0.08});

    k.Boat(0.05, -0.05, 0.56, Heading.yaw);
    k.Box(Wood, {0.05, 0.055, -0.05}, {0.4, 0.014, 0.08}, Heading);
    // Turning a part does not move it, so its z is shifted by hand to stay on the slanted centre
    // line. The mast shows the sum: 0.05 from the middle, times sin 6, is 0.005, which takes z
    // from -0.05 to -0.045.
    k.Box(Bamboo, {-0.08, 0.069, -0.062}, {0.16, 0.05, 0.07}, Heading);
    k.Gable(Bamboo, {-0.08, 0.119, -0.062}, {0.19, 0.035, 0.09}, Heading.yaw);
    k.Cyl(Wood, {0.1, 0.065, -0.045}, 0.008, 0.36);
    k.Box(White, {0.1, 0.165, -0.05}, {0.24, 0.22, 0.004}, Heading);
    for (double y : {0.16, 0.385}) k.Box(Wood, {0.1, y, -0.05}, {0.27, 0.008, 0.008}, Heading);
    k.Boat(-0.34, -0.15, 0.16, 18, Red);
}

/// An elephant roped to a pile of logs.
void Taungoo(Kit& k) {
    k.Plate(Grass);
    k.Tree(-0.42, 0.16, 1.2);
    k.Tree(-0.26, 0.18);
    k.Tree(0.4, 0.17, 1.3);
    k.Tree(0.2, 0.19, 0.9);
    // The trunk runs from x 0.46 to 0.12. The thin pale disc starts at 0.121 and ends at 0.117, so
    // it stands just clear of the bark as a sawn end.
    const auto log = [&](double y, double z) {
        k.Cyl(Wood, {0.46, y, z}, 0.022, 0.34, Lying);
        k.Cyl(Bamboo, {0.121, y, z}, 0.016, 0.004, Lying);
    };
    // Three, two and one logs make the pile. They lie 0.045 apart for a radius of 0.022, and each
    // row sits over the hollows of the last, 0.04 higher.
    for (double z : {-0.15, -0.105, -0.06}) log(0.057, z);
    for (double z : {-0.128, -0.083}) log(0.097, z);
    log(0.137, -0.105);
    k.Elephant(-0.2, 0);
    k.Box(Red, {-0.2, 0.267, 0}, {0.1, 0.006, 0.1});
    // The rope's far end is at x 0.12, where the trunks end. Move the pile and this point must
    // move with it.
    k.Rod(Dark, {-0.33, 0.155, 0}, {0.12, 0.065, -0.1}, 0.003);
}

void Jar(Kit& k, double x, double z, double s) {
    // Puts the origin at the jar's foot and scales everything drawn after it, so the sizes below
    // are for a jar of scale 1. The variable is never read; it has to exist until the function
    // returns.
    const Kit::Frame jar(k, {x, G, z}, s);
    k.Ball(Roof, {0, 0.075, 0}, {0.065, 0.078, 0.065});
    k.Cyl(Roof, {0, 0.14, 0}, 0.032, 0.022);
    k.Cyl(Dark, {0, 0.16, 0}, 0.038, 0.008);
    // A flattened ball slightly wider than the body, so only a thin belt of it breaks through the
    // glaze.
    k.Ball(Bamboo, {0, 0.095, 0}, {0.067, 0.012, 0.067});
}

/// Great glazed jars waiting for a ship.
void Mottama(Kit& k) {
    k.Plate(Sand);
    k.Water(0, -0.14, 1, 0.17);
    // The water's edge is at -0.14 + 0.085 = -0.055. The white strip spans -0.058 to -0.046 and so
    // covers the seam between water and sand like surf.
    k.Box(White, {0, G, -0.052}, {1, 0.008, 0.012});
    Jar(k, -0.3, 0.1, 1.25);
    Jar(k, -0.12, 0.13, 0.95);
    Jar(k, -0.2, 0.02, 0.75);
    Jar(k, 0.04, 0.06, 0.6);

    k.Boat(0.26, -0.14, 0.36, -5);
    k.Box(Red, {0.26, 0.055, -0.14}, {0.26, 0.01, 0.06}, {.yaw = -5});
    k.Cyl(Wood, {0.24, 0.055, -0.14}, 0.006, 0.24);
    k.Box(White, {0.24, 0.135, -0.144}, {0.14, 0.13, 0.004}, {.yaw = -5});
    k.Palm(0.42, 0.14);
    k.Palm(0.3, 0.18, 0.8, -6);
}

void GoldenPalace(Kit& k) {
    k.Box(Stone, {-0.08, G, 0.02}, {0.62, 0.02, 0.3});
    k.Box(Gold, {-0.08, 0.055, 0.05}, {0.5, 0.09, 0.18});
    // The columns stand at z -0.06, in front of the hall's face at -0.04, and rise from 0.055 to
    // 0.145, where the red eaves begin.
    for (double x : {-0.3, -0.21, -0.12, -0.04, 0.05, 0.14}) k.Cyl(Red, {x, 0.055, -0.06}, 0.011, 0.09);
    k.Box(Red, {-0.08, 0.145, 0.03}, {0.56, 0.012, 0.26});
    for (double x : {-0.26, 0.1}) k.Gable(Gold, {x, 0.157, 0.05}, {0.16, 0.05, 0.2}, 90);
    // Each tier begins a little below the tip of the one before, for example 0.2 against 0.157 +
    // 0.06 = 0.217, and the spire does the same. Keep that overlap when changing heights.
    k.Tiers(
        Gold, -0.08, 0.05,
        {{0.157, 0.13, 0.1, 0.06}, {0.2, 0.095, 0.075, 0.05}, {0.235, 0.065, 0.05, 0.045}, {0.267, 0.04, 0.03, 0.04}});
    k.Spire({-0.08, 0.295, 0.05}, 0.011, 0.07);
}

void BirdPillar(Kit& k) {
    constexpr double Z = -0.08;
    k.Cyl(Stone, {0.37, G, Z}, 0.028, 0.17);
    k.Cyl(Stone, {0.37, 0.205, Z}, 0.045, 0.012);
    k.Ball(Gold, {0.37, 0.25, Z}, {0.055, 0.034, 0.032});
    k.Rod(Gold, {0.405, 0.26, Z}, {0.425, 0.32, Z}, 0.012);
    k.Ball(Gold, {0.432, 0.33, Z}, {0.022, 0.018, 0.018});
    k.Cone(Red, {0.45, 0.323, Z}, 0.008, 0.02, 6);
    // The negative roll lifts the outer end, the one towards -x, so the tail points up and away
    // from the body.
    k.Ball(Gold, {0.31, 0.265, Z}, {0.035, 0.012, 0.03}, {.roll = -30});
}

void Hanthawaddy(Kit& k) {
    k.Plate(Grass);
    GoldenPalace(k);
    BirdPillar(k);
    k.Tree(0.44, 0.16, 0.9);
}

/// Logs of thanaka and the flat stone they are ground on.
void Thanaka(Kit& k) {
    const auto log = [&](double y, double z) {
        k.Cyl(Bamboo, {-0.14, y, z}, 0.025, 0.22, Lying);
        // A pale disc narrower than the log leaves a ring of bark around the cut end.
        k.Cyl(Sand, {-0.362, y, z}, 0.019, 0.004, Lying);
    };
    log(0.06, -0.15);
    log(0.06, -0.1);
    log(0.105, -0.125);
    k.Cyl(Bamboo, {-0.44, G, -0.02}, 0.024, 0.1);
    k.Cyl(Bamboo, {-0.39, G, 0.01}, 0.02, 0.08);
    k.Cyl(Rock, {0, G, -0.1}, 0.085, 0.025);
    k.Cyl(Sand, {0, 0.06, -0.1}, 0.06, 0.004);
    // The stick stands on the wet patch, whose top is 0.06 + 0.004 = 0.064, and leans towards -x
    // as if in use.
    k.Cyl(Bamboo, {0.02, 0.064, -0.1}, 0.02, 0.07, {.roll = 14});
}

void Shwebo(Kit& k) {
    k.Plate(Grass);
    k.Water(0, 0.18, 1, 0.09);
    k.Box(Brick, {0, G, 0.09}, {0.92, 0.08, 0.04});
    // Twelve battlements run from -0.44 to 0.44. The one at x 0.28 falls inside the gatehouse,
    // which is taller and deeper, so the loop needs no exception for it.
    for (int i = 0; i < 12; ++i) k.Box(Brick, {-0.44 + 0.08 * i, 0.115, 0.09}, {0.035, 0.02, 0.04});
    k.Box(Red, {0.28, G, 0.09}, {0.12, 0.12, 0.08});
    k.Tiers(Gold, 0.28, 0.09, {{0.155, 0.085, 0.06, 0.04}, {0.185, 0.06, 0.042, 0.035}, {0.213, 0.038, 0.028, 0.03}});
    k.Spire({0.28, 0.235, 0.09}, 0.008, 0.05);
    Thanaka(k);
    k.Tree(-0.3, 0.02, 0.8);
}

void TeakBridge(Kit& k) {
    // Thirteen pairs of piles run from x -0.42 to 0.42. They reach 0.165, just through the deck's
    // top at 0.162, so the heads show on the boards.
    for (int i = 0; i < 13; ++i)
        for (double z : {0.015, 0.065}) k.Cyl(Wood, {-0.42 + 0.07 * i, 0.025, z}, 0.008, 0.14);
    k.Box(Wood, {0, 0.15, 0.04}, {0.94, 0.012, 0.065});
    k.Posts(Wood, {0, 0.162, 0.04}, 0.07, 0.028, 0.006, 0.07);
    k.Gable(Roof, {0, 0.232, 0.04}, {0.2, 0.04, 0.09});
    // The walkers are built from plain shapes standing on the deck at 0.162: legs to 0.197, body
    // to 0.237, then the head. Raise the deck and these heights must rise too.
    for (double walker : {-0.3, 0.28}) {
        k.Cyl(Dark, {walker, 0.162, 0.04}, 0.008, 0.035);
        k.Cyl(Red, {walker, 0.197, 0.04}, 0.011, 0.04);
        k.Ball(Skin, {walker, 0.247, 0.04}, 0.011);
    }
}

/// The long footbridge, and a bare tree in the lake.
void Amarapura(Kit& k) {
    k.Plate(Water);
    // The deck is 0.94 long, so its ends at 0.47 either side land on the middle of the two banks.
    for (double x : {-0.47, 0.47}) k.Box(Grass, {x, 0.025, 0.05}, {0.07, 0.04, 0.3});
    TeakBridge(k);
    k.Boat(-0.2, -0.13, 0.2, 10);
    k.Cyl(Wood, {0.32, 0.025, -0.12}, 0.01, 0.13);
    k.Rod(Wood, {0.32, 0.125, -0.12}, {0.39, 0.205, -0.12}, 0.005);
    k.Rod(Wood, {0.32, 0.105, -0.12}, {0.26, 0.185, -0.11}, 0.005);
    k.Rod(Wood, {0.32, 0.145, -0.12}, {0.33, 0.235, -0.13}, 0.004);
}

void LeaningTower(Kit& k) {
    // A negative roll leans the tower towards +x. Over its height of 0.3 the top shifts 0.3 * sin
    // 3.5 = 0.018, which is why the eaves are centred at 0.218 and not 0.2.
    constexpr Turn Leaning{.roll = -3.5};
    k.Box(Stone, {0.2, G, 0.06}, {0.15, 0.3, 0.13}, Leaning);
    // The factor 0.06 is close to the tangent of 3.5 degrees, so each window slides sideways with
    // the lean: at 0.17 up it moves 0.01.
    for (double height : {0.08, 0.17}) k.Box(Dark, {0.2 + 0.06 * height, G + height, -0.007}, {0.03, 0.045, 0.003});
    k.Box(Wood, {0.218, 0.335, 0.06}, {0.18, 0.012, 0.16}, Leaning);
    // From here up the parts stand upright, and only their x creeps on from 0.22 to 0.226 to carry
    // the lean. A different angle needs new values for all of them.
    k.Posts(Wood, {0.22, 0.345, 0.06}, 0.06, 0.05, 0.006, 0.05);
    k.Pyramid(Roof, {0.223, 0.395, 0.06}, 0.1, 0.09, 0.035);
    k.Pyramid(Roof, {0.224, 0.425, 0.06}, 0.07, 0.063, 0.03);
    k.Pyramid(Roof, {0.225, 0.45, 0.06}, 0.045, 0.04, 0.03);
    k.Spire({0.226, 0.475, 0.06}, 0.008, 0.045);
}

void Inwa(Kit& k) {
    k.Plate(Grass);
    LeaningTower(k);
    k.Box(Brick, {0.42, G, 0.12}, {0.12, 0.07, 0.04});
    k.Box(Brick, {0.45, 0.105, 0.12}, {0.05, 0.04, 0.04});
    k.Cart(-0.2, -0.08, {.dir = -1, .s = 1.1});
    // With dir -1 the cart heads towards -x, so the ox has to stand at the smaller x to be in
    // front of it.
    k.Beast(-0.4, -0.08, White, {.dir = -1, .s = 1.1});
    k.Palm(-0.42, 0.14, 1.25, 4);
    k.Palm(-0.24, 0.17, 1.05, -5);
    k.Palm(-0.02, 0.15, 1.15, 6);
}

// Pairs each capital's name with its drawing function. Part builders such as HillFort, Jar and
// TeakBridge are called by those functions and have no row of their own.
constexpr Blueprint Blueprints[] = {
    {"Tagaung", Tagaung}, {"Thaton", Thaton},        {"Beikthano", Beikthano},
    {"Halin", Halin},     {"Sri Ksetra", SriKsetra}, {"Dhanyawadi", Dhanyawadi},
    {"Vesali", Vesali},   {"Mrauk U", MraukU},       {"Myinsaing", Myinsaing},
    {"Pinya", Pinya},     {"Mohnyin", Mohnyin},      {"Pyay", Pyay},
    {"Taungoo", Taungoo}, {"Mottama", Mottama},      {"Hanthawaddy", Hanthawaddy},
    {"Shwebo", Shwebo},   {"Amarapura", Amarapura},  {"Inwa", Inwa},
};

} // namespace

// Hands out a view of the constant table, which lasts as long as the program. Callers own nothing,
// and new rows are included without any change here.
std::span<const Blueprint> RoyalCapitals() {
    return Blueprints;
}

} // namespace quendari::Landmarks
