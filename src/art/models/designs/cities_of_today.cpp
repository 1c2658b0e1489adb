// The 22 cities of the board of today.

#include "art/models/designs/blueprint.hpp"

#include <cmath>
#include <numbers>

namespace quendari::Landmarks {
namespace {

using enum M;
using std::numbers::pi;

/// A stilt hut among the pines of the Chin hills.
void Hakha(Kit& k) {
    k.Plate(Grass);
    k.Ball(Leaf, {0.2, G, 0.08}, {0.26, 0.3, 0.14});
    k.Ball(Grass, {-0.08, G, 0.13}, {0.2, 0.2, 0.09});
    k.Pine(-0.4, -0.08);
    k.Pine(-0.32, 0.12, 0.9);
    k.Pine(0.42, -0.12, 0.8);
    k.Pine(0.04, -0.15, 0.7);
    k.Posts(Wood, {-0.2, G, -0.08}, 0.05, 0.03, 0.007, 0.05);
    k.Box(Wood, {-0.2, 0.085, -0.08}, {0.13, 0.07, 0.09});
    // The walls start at 0.085 and are 0.07 high, so the roof begins at 0.155 and has to move with
    // them. It is 0.04 wider and 0.03 deeper than the walls, which leaves the eaves.
    k.Gable(Roof, {-0.2, 0.155, -0.08}, {0.17, 0.07, 0.12});
}

/// A bare peak above flowering bushes.
void Mindat(Kit& k) {
    k.Plate(Grass);
    k.Cone(Leaf, {0.05, G, 0.06}, 0.3, 0.16, 9);
    // Shares its centre with the green cone but is narrower and taller, so the rock breaks out of
    // the slope. With straight sides that happens about 0.084 up.
    k.Cone(Rock, {0.05, G, 0.06}, 0.18, 0.4, 6);
    k.Cone(Leaf, {-0.3, G, 0.1}, 0.14, 0.12, 8);
    // The first entry names its type so that the type of the list can be deduced; bare braces
    // alone would not be enough.
    for (auto [x, z] : {Spot{-0.36, -0.12}, {-0.2, -0.15}, {0.3, -0.13}, {0.4, 0.03}}) {
        k.Ball(Leaf, {x, 0.055, z}, {0.04, 0.03, 0.04});
        k.Ball(Red, {x, 0.08, z}, {0.022, 0.018, 0.022});
    }
}

/// A waterfall between twin crags.
void Loikaw(Kit& k) {
    k.Plate(Grass);
    k.Box(Rock, {-0.2, G, 0.1}, {0.3, 0.3, 0.2});
    k.Box(Rock, {0.2, G, 0.1}, {0.3, 0.26, 0.2});
    // The caps go with the crags' heights: 0.3 and 0.26 pair with 0.335 and 0.295, so a change to
    // one needs the same change to the other.
    k.Ball(Leaf, {-0.22, 0.335, 0.1}, {0.15, 0.05, 0.1});
    k.Ball(Leaf, {0.2, 0.295, 0.1}, {0.15, 0.05, 0.1});
    // The crags leave a gap from -0.05 to 0.05, which the fall fills exactly. Its front lies at z
    // -0.0025, just ahead of the rock faces at 0, so it is not lost between them.
    k.Box(Water, {0, G, 0.01}, {0.1, 0.28, 0.025});
    k.Water(0, -0.1, 0.6, 0.2);
    k.Ball(White, {0, 0.045, -0.02}, {0.07, 0.02, 0.035});
    k.Tree(-0.4, -0.12);
    k.Tree(0.42, -0.1, 0.9);
}

/// A bamboo footbridge.
void Bhamo(Kit& k) {
    k.Plate(Water);
    for (double x : {-0.46, 0.46}) k.Box(Sand, {x, 0.025, 0}, {0.08, 0.025, 0.45});
    k.Box(Bamboo, {0, 0.115, 0}, {0.96, 0.012, 0.07});
    for (int i = 0; i < 9; ++i) {
        // Nine stations run from -0.44 to 0.44, inside the deck's ends at 0.48 either way. The
        // piles rise from 0.025 to the underside of the deck at 0.115, and the rail posts start on
        // its top at 0.127.
        const double x = -0.44 + 0.11 * i;
        for (double z : {-0.03, 0.03}) k.Cyl(Bamboo, {x, 0.025, z}, 0.007, 0.09);
        k.Cyl(Bamboo, {x, 0.127, 0.035}, 0.005, 0.05);
    }
    k.Box(Bamboo, {0, 0.17, 0.035}, {0.94, 0.008, 0.008});
    k.Boat(0.2, -0.14, 0.18, 10);
}

/// Two rivers meeting.
void Myitkyina(Kit& k) {
    k.Plate(Grass);
    // Each arm is 0.5 long and turned 24 degrees, so its inner end swings by 0.25 * sin 24, about
    // 0.1, to z -0.01. That lies within the third stretch, which spans -0.23 to 0.03, and so the
    // three join up.
    k.Water(-0.2, 0.09, 0.5, 0.08, 24);
    k.Water(0.2, 0.09, 0.5, 0.08, -24);
    k.Water(0, -0.1, 0.14, 0.26);
    k.Rock(0, 0.02, 0.035);
    k.Ball(Leaf, {-0.38, G, 0.18}, {0.14, 0.16, 0.07});
    k.Ball(Leaf, {0.38, G, 0.18}, {0.14, 0.18, 0.07});
    k.Ball(Leaf, {0, G, 0.21}, {0.1, 0.1, 0.04});
    k.Tree(-0.3, -0.13, 0.8);
    k.Tree(0.32, -0.12, 0.9);
}

/// A lighthouse on white rocks.
void Kyaukphyu(Kit& k) {
    k.Plate(Water);
    k.Ball(Sand, {0.08, G, 0.08}, {0.34, 0.05, 0.14});
    k.Rock(0.12, 0.06, 0.1, White);
    k.Rock(-0.06, 0.1, 0.07, White);
    k.Rock(0.28, 0.12, 0.06, White);
    k.Rock(-0.2, -0.02, 0.05, White);
    k.Cyl(White, {0.14, 0.075, 0.06}, 0.04, 0.3);
    // The red bands are 0.002 wider than the tower; at the same radius the two surfaces would
    // coincide and flicker.
    k.Cyl(Red, {0.14, 0.175, 0.06}, 0.042, 0.05);
    k.Cyl(Red, {0.14, 0.275, 0.06}, 0.042, 0.04);
    k.Cyl(Gold, {0.14, 0.375, 0.06}, 0.03, 0.04);
    k.Cone(Red, {0.14, 0.415, 0.06}, 0.045, 0.05, 10);
    k.Boat(-0.3, -0.12, 0.16, -15);
}

/// Fishing boats off a sand spit.
void Sittwe(Kit& k) {
    k.Plate(Water);
    k.Ball(Sand, {0.36, G, 0.13}, {0.2, 0.04, 0.1});
    k.Palm(0.36, 0.13, 0.9);
    k.Boat(-0.15, -0.04, 0.42, 8);
    // The boat's yaw of 8 degrees is repeated here and on the sail, as each shape is turned
    // separately. Turning the hull alone would leave them askew.
    k.Box(Red, {-0.15, 0.053, -0.04}, {0.32, 0.01, 0.052}, {.yaw = 8});
    k.Cyl(Wood, {-0.13, 0.055, -0.04}, 0.006, 0.22);
    k.Box(White, {-0.07, 0.095, -0.048}, {0.11, 0.14, 0.004}, {.yaw = 8});
    k.Boat(0.14, 0.1, 0.3, -12, Red);
}

/// A beach with an umbrella and a lounger.
void Ngapali(Kit& k) {
    k.Plate(Sand);
    k.Water(0, -0.17, 1, 0.11);
    // The sea ends at z -0.115 and this strip of foam starts at -0.117, so it covers the
    // waterline.
    k.Box(White, {0, G, -0.11}, {1, 0.01, 0.014});
    k.Palm(-0.32, 0.1);
    k.Palm(-0.16, 0.15, 0.85, -6);
    k.Palm(0.38, 0.1, 0.95, 10);
    k.Cyl(Wood, {0.1, G, 0.02}, 0.005, 0.12);
    k.Cone(Red, {0.1, 0.145, 0.02}, 0.085, 0.04, 10);
    k.Box(White, {0.2, G, -0.02}, {0.05, 0.012, 0.1});
    k.Box(White, {0.2, 0.045, 0.03}, {0.05, 0.06, 0.01}, {.pitch = -20});
}

/// A boat among wooded islets.
void Kawthaung(Kit& k) {
    k.Plate(Water);
    k.Ball(Rock, {-0.18, G, 0.08}, {0.12, 0.08, 0.1});
    k.Ball(Leaf, {-0.18, 0.085, 0.08}, {0.11, 0.2, 0.09});
    k.Ball(Rock, {0.2, G, 0.12}, {0.09, 0.06, 0.08});
    k.Ball(Leaf, {0.2, 0.075, 0.12}, {0.08, 0.14, 0.07});
    k.Ball(Leaf, {0.4, G, 0.16}, {0.06, 0.08, 0.05});
    k.Ball(Sand, {-0.02, G, 0.1}, {0.08, 0.02, 0.06});
    k.Boat(0.05, -0.12, 0.26, -8, Blue);
    k.Box(Roof, {0.08, 0.075, -0.124}, {0.08, 0.006, 0.05}, {.yaw = -8});
}

/// A teak house on stilts.
void Dawei(Kit& k) {
    k.Plate(Grass);
    k.Posts(Wood, {0, G, 0.04}, 0.14, 0.07, 0.01, 0.07);
    k.Box(Wood, {0, 0.105, 0.04}, {0.34, 0.12, 0.18});
    // The front wall stands at z -0.05, and the windows reach from there to -0.054, which keeps
    // them visible.
    for (double x : {-0.08, 0.08}) k.Box(Dark, {x, 0.145, -0.052}, {0.05, 0.05, 0.004});
    k.Gable(Roof, {0, 0.225, 0.04}, {0.42, 0.12, 0.26});
    k.Box(Wood, {0, G, -0.08}, {0.07, 0.035, 0.05});
    // The upper step ends at 0.105, level with the bottom of the walls.
    k.Box(Wood, {0, 0.07, -0.06}, {0.07, 0.035, 0.04});
    k.Palm(-0.36, 0.06);
    k.Palm(0.38, -0.02, 0.9, -8);
    k.Tree(0.3, 0.15, 0.8);
}

/// A pearl in an open shell.
void Myeik(Kit& k) {
    k.Plate(Water);
    k.Ball(Sand, {0, G, 0.05}, {0.3, 0.04, 0.16});
    k.Ball(Stone, {0, 0.055, 0.02}, {0.17, 0.045, 0.12});
    k.Ball(Stone, {0, 0.165, 0.07}, {0.17, 0.045, 0.12}, {.pitch = 55});
    // The lower shell tops out at 0.1 and the pearl reaches from 0.055 to 0.155, so it rests in
    // the shell with about half of it showing.
    k.Ball(White, {0, 0.105, 0}, 0.05);
    k.Ball(Leaf, {-0.38, G, 0.16}, {0.08, 0.1, 0.06});
    k.Ball(Leaf, {0.4, G, 0.14}, {0.07, 0.08, 0.05});
}

/// The border gate.
void Myawaddy(Kit& k) {
    k.Plate(Ground);
    k.Box(Dark, {0, G, 0}, {0.22, 0.004, 0.45});
    for (double x : {-0.17, 0.17}) k.Box(Stone, {x, G, 0.02}, {0.07, 0.3, 0.09});
    // The pillars reach 0.205 to either side, and the lintel 0.24, so it overhangs them by 0.035.
    // It ends at 0.405, where the gold crest begins.
    k.Box(Red, {0, 0.335, 0.02}, {0.48, 0.07, 0.11});
    k.Box(Gold, {0, 0.405, 0.02}, {0.16, 0.03, 0.06});
    k.Cyl(Metal, {0.36, G, 0.05}, 0.006, 0.34);
    k.Tricolour({0.415, 0.291, 0.05}, 0.1, 0.022);
    k.Tree(-0.38, 0.1);
    k.Tree(-0.4, -0.12, 0.8);
}

/// Limestone hills behind a pool.
void HpaAn(Kit& k) {
    k.Plate(Grass);
    k.Water(-0.12, -0.08, 0.55, 0.2);
    k.Boat(-0.12, -0.08, 0.14, 20);
    k.Ball(Rock, {0.22, G, 0.1}, {0.13, 0.42, 0.1});
    // Set 0.02 nearer the front than the rock behind it, so that the greenery shows on the near
    // side and the limestone stands bare above.
    k.Ball(Leaf, {0.2, 0.215, 0.08}, {0.1, 0.14, 0.09});
    k.Ball(Rock, {0.37, G, 0.14}, {0.07, 0.2, 0.06});
    k.Ball(Leaf, {0.37, 0.115, 0.13}, {0.06, 0.08, 0.055});
    k.Ball(Rock, {-0.3, G, 0.16}, {0.08, 0.16, 0.06});
    k.Tree(-0.4, -0.13, 0.8);
    k.Tree(0.02, 0.15, 0.8);
}

// Adds one side of one span, 0.3 long, as mirrored halves joined by a top bar. There is no bottom
// bar, because Low is the top of Mawlamyine's deck: 0.135 + 0.02 = 0.155. Moving that deck means
// changing Low and High too.
void Truss(Kit& k, double centre, double z) {
    constexpr double Low = 0.155;
    constexpr double High = 0.255;
    for (double side : {-1, 1}) {
        k.Rod(Metal, {centre + 0.15 * side, Low, z}, {centre + 0.075 * side, High, z}, 0.006);
        k.Rod(Metal, {centre + 0.075 * side, Low, z}, {centre, High, z}, 0.005);
    }
    k.Rod(Metal, {centre - 0.075, High, z}, {centre + 0.075, High, z}, 0.006);
}

/// A truss bridge.
void Mawlamyine(Kit& k) {
    k.Plate(Water);
    for (double side : {-1, 1}) {
        k.Box(Grass, {0.47 * side, 0.025, 0}, {0.07, 0.05, 0.45});
        k.Box(Stone, {0.15 * side, 0.025, 0}, {0.05, 0.12, 0.07});
    }
    k.Box(Metal, {0, 0.135, 0}, {0.96, 0.02, 0.08});
    // Spans 0.3 long at centres 0.3 apart meet end to end, at -0.15 and 0.15, right above the
    // stone piers. The two values of z are the edges of the deck.
    for (double centre : {-0.3, 0.0, 0.3})
        for (double z : {-0.04, 0.04}) Truss(k, centre, z);
}

// Adds one side of one arch as six straight rods along half an ellipse, 0.2 wide and 0.07 high,
// that stands on a deck whose top is at 0.14.
void Arch(Kit& k, double centre, double z) {
    const auto point = [&](int step) {
        return Vec3{centre - 0.1 * std::cos(step * pi / 6), 0.14 + 0.07 * std::sin(step * pi / 6), z};
    };
    for (int step = 1; step <= 6; ++step) k.Rod(Metal, point(step - 1), point(step), 0.006);
    // The hangers meet the arch at its joints: steps 2 and 4 lie 0.05 from the centre at a height
    // of 0.14 + 0.07 * sin 60, about 0.2.
    for (double x : {centre - 0.05, centre + 0.05}) k.Rod(Metal, {x, 0.14, z}, {x, 0.2, z}, 0.003);
}

/// A bridge of metal arches.
void Sagaing(Kit& k) {
    k.Plate(Water);
    k.Ball(Leaf, {-0.46, G, 0.12}, {0.1, 0.12, 0.2});
    k.Ball(Leaf, {0.46, G, 0.12}, {0.1, 0.14, 0.2});
    for (double x : {-0.4, -0.2, 0.0, 0.2, 0.4}) k.Box(Stone, {x, 0.025, 0}, {0.035, 0.1, 0.06});
    k.Box(Stone, {0, 0.125, 0}, {0.9, 0.015, 0.07});
    // Each arch reaches 0.1 either way, so its feet come down over neighbouring piers: the one at
    // -0.3 stands on those at -0.4 and -0.2.
    for (double centre : {-0.3, -0.1, 0.1, 0.3})
        for (double z : {-0.03, 0.03}) Arch(k, centre, z);
}

/// A white river boat.
void Monywa(Kit& k) {
    k.Plate(Water);
    k.Box(Grass, {0, 0.025, 0.19}, {1, 0.03, 0.07});
    k.Tree(-0.35, 0.19, 0.8);
    k.Palm(0.3, 0.19, 0.8);
    k.Tree(0.42, 0.2, 0.7);

    k.Box(White, {0, 0.03, -0.02}, {0.56, 0.05, 0.13});
    k.Ball(White, {0.28, 0.055, -0.02}, {0.06, 0.025, 0.065});
    // Slightly longer and wider than the hull, so the stripe shows all round instead of vanishing
    // inside it.
    k.Box(Red, {0, 0.075, -0.02}, {0.57, 0.008, 0.135});
    k.Box(White, {-0.04, 0.08, -0.02}, {0.44, 0.06, 0.11});
    k.Box(Dark, {-0.04, 0.105, -0.0765}, {0.4, 0.02, 0.003});
    // The decks stack without gaps: the lower cabin ends at 0.14, this one at 0.19 and the roof at
    // 0.2, where the funnel starts. A change of height has to be carried upwards.
    k.Box(White, {-0.08, 0.14, -0.02}, {0.26, 0.05, 0.1});
    k.Box(Red, {-0.08, 0.19, -0.02}, {0.3, 0.01, 0.12});
    k.Cyl(Dark, {-0.12, 0.2, -0.02}, 0.015, 0.06);
}

/// An oil pump and its tank.
void Magway(Kit& k) {
    k.Plate(Sand);
    k.Box(Dark, {0, G, 0}, {0.42, 0.03, 0.12});
    for (double z : {-0.04, 0.04})
        for (double x : {-0.04, 0.08}) k.Rod(Metal, {x, 0.065, z}, {0.02, 0.275, 0.3 * z}, 0.008);
    // The roll lowers the beam by 0.22 * sin 6, about 0.023, above the pump head at x -0.2, and
    // raises the other end. The head and the rod at x 0.2 are placed for that tilt, so a new angle
    // means moving both.
    k.Box(Red, {0.02, 0.27, 0}, {0.42, 0.03, 0.035}, {.roll = 6});
    k.Box(Red, {-0.2, 0.185, 0}, {0.04, 0.1, 0.04});
    k.Cyl(Metal, {-0.21, 0.065, 0}, 0.004, 0.12);
    k.Box(Dark, {0.19, 0.085, 0}, {0.06, 0.08, 0.1});
    k.Rod(Metal, {0.19, 0.155, 0}, {0.2, 0.295, 0}, 0.006);
    k.Box(Metal, {0.3, 0.065, 0}, {0.06, 0.05, 0.06});

    k.Cyl(White, {-0.38, G, 0.08}, 0.06, 0.12);
    k.Cyl(Red, {-0.38, 0.155, 0.08}, 0.062, 0.012);
    k.Box(Metal, {-0.3, 0.045, 0.03}, {0.18, 0.01, 0.01});
}

// Stacks the tower about x 0.12 and z 0.04, each block starting where the last one ends: 0.055,
// 0.335, 0.415. The finial starts at 0.505, 0.01 below the tip of the roof, to leave no gap.
void ClockTower(Kit& k) {
    k.Box(Stone, {0.12, G, 0.04}, {0.16, 0.02, 0.16});
    k.Box(Brick, {0.12, 0.055, 0.04}, {0.1, 0.28, 0.1});
    k.Box(White, {0.12, 0.335, 0.04}, {0.12, 0.08, 0.12});
    k.Disc(Gold, {0.12, 0.375, -0.024}, 0.04, 0.004);
    // The dial is built in layers towards the viewer, at z -0.024, -0.027 and -0.029. Closer
    // spacing or another order would hide the white face or the hands.
    k.Disc(White, {0.12, 0.375, -0.027}, 0.032, 0.004);
    k.Box(Dark, {0.12, 0.375, -0.029}, {0.004, 0.026, 0.002});
    // Turned about its foot, which is the centre of the dial, so the shorter hand points to three
    // o'clock.
    k.Box(Dark, {0.12, 0.375, -0.029}, {0.004, 0.018, 0.002}, {.roll = -90});
    k.Pyramid(Roof, {0.12, 0.415, 0.04}, 0.075, 0.075, 0.1);
    k.Cyl(Gold, {0.12, 0.505, 0.04}, 0.006, 0.04);
}

void HorseCarriage(Kit& k) {
    k.Box(Dark, {-0.24, 0.075, -0.04}, {0.12, 0.08, 0.07});
    k.Box(Red, {-0.24, 0.155, -0.04}, {0.14, 0.01, 0.08});
    // The discs are 0.006 thick and grow towards positive z. The near wheels therefore end at the
    // body's front, -0.075, and the far ones start at its back, -0.005, which is why the two
    // values are not even about -0.04.
    for (double x : {-0.28, -0.2})
        for (double z : {-0.081, -0.005}) k.Disc(Wood, {x, 0.07, z}, 0.035, 0.006);
    k.Box(Wood, {-0.38, 0.085, -0.04}, {0.1, 0.045, 0.035});
    for (double dx : {-0.035, 0.035})
        for (double dz : {-0.012, 0.012}) k.Box(Wood, {-0.38 + dx, G, -0.04 + dz}, {0.01, 0.05, 0.01});
    k.Box(Wood, {-0.44, 0.115, -0.04}, {0.03, 0.06, 0.025}, {.roll = 25});
}

// A hill town's clock tower and horse carriage. Both helpers use fixed places on the plate, the
// carriage left of the middle and the tower right of it, and the trees keep to the free right-hand
// edge.
void PyinOoLwin(Kit& k) {
    k.Plate(Grass);
    ClockTower(k);
    HorseCarriage(k);
    k.Tree(0.38, 0.12);
    k.Tree(0.4, -0.1, 0.8);
}

// Builds the canoe, the fisher and his conical net along one line in z, so changing Z shifts them
// together, except for the foot of the paddle, which has a fixed z of its own. The canoe's top is
// at 0.055, where both the figure and the net begin.
void FishermanInCanoe(Kit& k) {
    constexpr double Z = -0.06;
    k.Box(Wood, {-0.05, 0.033, Z}, {0.5, 0.022, 0.06});
    for (double x : {-0.3, 0.2}) k.Ball(Wood, {x, 0.041, Z}, {0.05, 0.014, 0.03});

    k.Cyl(Dark, {0.14, 0.055, Z}, 0.012, 0.07);
    k.Cyl(White, {0.14, 0.125, Z}, 0.018, 0.06);
    k.Ball(Skin, {0.14, 0.2, Z}, {0.017, 0.018, 0.017});
    k.Cone(Sand, {0.14, 0.21, Z}, 0.035, 0.02, 10);
    k.Rod(Wood, {0.17, 0.145, Z}, {0.24, 0.025, -0.03}, 0.005);

    k.Cone(White, {-0.1, 0.055, Z}, 0.075, 0.17, 12);
    for (int rib = 0; rib < 4; ++rib) {
        // Four ribs a quarter turn apart, starting 0.4 radians round. Their feet are 0.001 outside
        // the net's radius of 0.075, so they lie on the cloth, and they meet at its tip, 0.055 +
        // 0.17 = 0.225.
        const double angle = 0.4 + rib * pi / 2;
        k.Rod(Wood, {-0.1 + 0.076 * std::cos(angle), 0.055, Z + 0.076 * std::sin(angle)}, {-0.1, 0.225, Z}, 0.003);
    }
}

// A stilt house at the back right, with the fisherman's canoe in front of it. The posts end at
// 0.105, 0.01 inside the house, so that no gap shows beneath the floor.
void InleLake(Kit& k) {
    k.Plate(Water);
    k.Posts(Wood, {0.3, 0.025, 0.14}, 0.08, 0.05, 0.007, 0.08);
    k.Box(Wood, {0.3, 0.095, 0.14}, {0.2, 0.09, 0.12});
    k.Gable(Roof, {0.3, 0.185, 0.14}, {0.26, 0.08, 0.16});
    FishermanInCanoe(k);
}

/// Balloons over the plain.
void Bagan(Kit& k) {
    k.Plate(Sand);
    k.Ball(Ground, {0, G, 0.2}, {0.45, 0.05, 0.05});
    k.Tree(-0.35, 0.1, 0.9);
    k.Tree(-0.1, 0.15, 0.7);
    k.Tree(0.3, 0.12, 0.8);
    k.Tree(0.12, -0.12, 0.7);
    k.Tree(-0.4, -0.12, 0.6);
    // The balloons shrink from 1 to 0.85 to 0.7 as they stand further back, which makes the plain
    // look deeper than the plate is.
    k.Balloon({-0.2, 0.455, 0}, 1, Red);
    k.Balloon({0.2, 0.375, 0.08}, 0.85, Gold);
    k.Balloon({0.03, 0.535, 0.15}, 0.7, Blue);
}

/// The palace wall with its moat and a gate tower.
void Mandalay(Kit& k) {
    k.Plate(Grass);
    k.Water(0, -0.13, 1, 0.1);
    k.Box(Brick, {0, G, 0.04}, {0.92, 0.1, 0.05});
    // Blocks 0.03 wide at every 0.06 leave gaps of their own width, from -0.44 to 0.4. Those at
    // 0.16 and 0.22 disappear inside the gate tower.
    for (int i = 0; i < 15; ++i) k.Box(Brick, {-0.44 + 0.06 * i, 0.135, 0.04}, {0.03, 0.025, 0.05});
    k.Box(Red, {0.18, 0.135, 0.04}, {0.14, 0.05, 0.1});
    // Each roof runs 0.01 into the next so that no light shows between them: the first starts at
    // 0.185, is 0.045 high and so passes the second at 0.22. The spire sinks into the last one in
    // the same way.
    k.Tiers(Roof, 0.18, 0.04,
            {{0.185, 0.1, 0.07, 0.045},
             {0.22, 0.075, 0.055, 0.04},
             {0.25, 0.055, 0.04, 0.035},
             {0.275, 0.038, 0.028, 0.03}});
    k.Spire({0.18, 0.295, 0.04}, 0.01, 0.06);
    // The moat spans z -0.18 to -0.08 and this bridge -0.19 to -0.05, so it rests on both banks in
    // line with the gate.
    k.Box(Stone, {0.18, G, -0.12}, {0.08, 0.015, 0.14});
    k.Tree(-0.3, 0.16);
    k.Tree(-0.05, 0.17, 0.8);
    k.Tree(0.4, 0.16, 0.9);
}

// Builds the royal barge from the hull up, with a raised neck and head at either end. The levels
// follow on: hull to 0.08, deck to 0.092, hall to 0.162, where the tiered roof starts, and the
// spire at 0.25 stands in its top tier.
void GoldenBarge(Kit& k) {
    k.Box(Gold, {0, 0.03, 0}, {0.56, 0.05, 0.13});
    for (double x : {-0.28, 0.28}) k.Ball(Gold, {x, 0.055, 0}, {0.05, 0.03, 0.065});
    k.Rod(Gold, {0.3, 0.065, 0}, {0.37, 0.235, 0}, 0.018);
    k.Ball(Gold, {0.38, 0.245, 0}, {0.032, 0.022, 0.022});
    k.Rod(Gold, {-0.3, 0.065, 0}, {-0.38, 0.215, 0}, 0.02);
    k.Ball(Gold, {-0.39, 0.225, 0}, {0.035, 0.025, 0.025});
    k.Box(Red, {0, 0.08, 0}, {0.5, 0.012, 0.12});
    k.Box(Red, {0, 0.092, 0}, {0.24, 0.07, 0.1});
    k.Tiers(Gold, 0, 0, {{0.162, 0.15, 0.07, 0.04}, {0.195, 0.1, 0.05, 0.035}, {0.225, 0.065, 0.035, 0.03}});
    k.Spire({0, 0.25, 0}, 0.012, 0.07);
}

// The barge on its lake. The bank and trees stay at the back, around z 0.2, clear of the hull,
// which reaches 0.065 from the middle.
void Yangon(Kit& k) {
    k.Plate(Water);
    k.Box(Grass, {0, 0.025, 0.2}, {1, 0.03, 0.05});
    k.Tree(-0.4, 0.2, 0.7);
    k.Tree(0.1, 0.21, 0.6);
    k.Tree(0.42, 0.2, 0.7);
    GoldenBarge(k);
}

// Pairs each key with the routine that builds its square. A new routine has no effect until it has
// a row here, and the spelling of a key may differ from the function's name, as in Hpa-An.
constexpr Blueprint Blueprints[] = {
    {"Hakha", Hakha},        {"Mindat", Mindat},         {"Loikaw", Loikaw},
    {"Bhamo", Bhamo},        {"Myitkyina", Myitkyina},   {"Kyaukphyu", Kyaukphyu},
    {"Sittwe", Sittwe},      {"Ngapali", Ngapali},       {"Kawthaung", Kawthaung},
    {"Dawei", Dawei},        {"Myeik", Myeik},           {"Myawaddy", Myawaddy},
    {"Hpa-An", HpaAn},       {"Mawlamyine", Mawlamyine}, {"Sagaing", Sagaing},
    {"Monywa", Monywa},      {"Magway", Magway},         {"Pyin Oo Lwin", PyinOoLwin},
    {"Inle Lake", InleLake}, {"Bagan", Bagan},           {"Mandalay", Mandalay},
    {"Yangon", Yangon},
};

} // namespace

// The view stays valid for the whole run, because the table and the text of its keys have static
// storage. Its length follows from the number of rows.
std::span<const Blueprint> CitiesOfToday() {
    return Blueprints;
}

} // namespace quendari::Landmarks
