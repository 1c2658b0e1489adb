// The corners, transports, utilities, taxes and card squares of the board of today.

#include "art/models/designs/blueprint.hpp"

#include <array>

namespace quendari::Landmarks {
namespace {

using enum M;

/// Barriers and awnings are striped, starting with red.
M Stripe(int index) {
    return index % 2 == 0 ? Red : White;
}

// Chequers three rows by four columns: the parity of row + column flips at each step along either
// axis, so neighbouring cells differ.
void FinishFlag(Kit& k) {
    k.Cyl(Metal, {0.44, G, -0.08}, 0.01, 0.56);
    // Boxes are placed by their base, hence row + 1. With G at 0.035, which the stacked heights in
    // these designs work out to, row 0 spans 0.561 to 0.595 and ends level with the top of the
    // pole.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            k.Box((row + column) % 2 == 0 ? White : Dark, {0.449 + 0.032 * column, 0.595 - 0.034 * (row + 1), -0.08},
                  {0.032, 0.034, 0.005});
}

/// A pile of money and a finish flag.
void Go(Kit& k) {
    k.Plate(Stone);
    // The step of 0.034 is 0.002 more than a bundle's thickness, which keeps the layers visibly
    // apart. The yaw runs -12, -6, 0, 6, 12, so the pile looks untidy.
    for (int i = 0; i < 5; ++i) k.Box(Cash, {-0.25, G + 0.034 * i, -0.07}, {0.36, 0.032, 0.2}, {.yaw = 6.0 * i - 12});
    k.Box(White, {-0.25, 0.09, -0.07}, {0.065, 0.12, 0.206}, {.yaw = 3});
    k.Box(Cash, {-0.02, G, 0.11}, {0.3, 0.032, 0.16}, {.yaw = -14});
    k.Box(Cash, {-0.02, 0.069, 0.11}, {0.3, 0.032, 0.16}, {.yaw = -5});
    k.CoinPiles(Gold, 0.07, 0.024,
                {{0.08, -0.12, 7}, {0.24, 0.02, 4}, {0.02, 0, 3}, {0.36, -0.13, 6}, {0.16, 0.13, 2}});

    // A disc grows from its z towards +z, so its front is the smaller z. The three fronts step
    // forward from -0.17 to -0.174 to -0.177; in one plane they would flicker through each other.
    k.Disc(Gold, {0.26, 0.165, -0.17}, 0.13, 0.034);
    k.Disc(Roof, {0.26, 0.165, -0.174}, 0.09, 0.004);
    k.Disc(Gold, {0.26, 0.165, -0.177}, 0.08, 0.004);
    FinishFlag(k);
}

/// A car park with lamps along its median.
void FreeParking(Kit& k) {
    k.Plate(Grass);
    // The road's base is sunk into the plate, and its top, 0.029 + 0.012 = 0.041, is the base of
    // the lane marks and the median. Move one and the others have to follow.
    k.Box(Dark, {0, 0.029, 0}, {1, 0.012, 0.34});
    for (double z : {-0.1, 0.1})
        for (int i = 0; i < 9; ++i) k.Box(White, {-0.46 + 0.11 * i, 0.041, z}, {0.055, 0.003, 0.008});
    k.Box(Grass, {0, 0.041, 0}, {1, 0.018, 0.035});
    // A pole stands on the median's top, 0.041 + 0.018 = 0.059, and reaches 0.283. The arm starts
    // at 0.28, just inside the pole, so the joint has no gap.
    for (double x : {-0.36, 0.04, 0.42}) {
        k.Cyl(Metal, {x, 0.059, 0}, 0.006, 0.224);
        k.Rod(Metal, {x, 0.28, 0}, {x + 0.05, 0.295, 0}, 0.005);
        k.Ball(Gold, {x + 0.05, 0.288, 0}, {0.016, 0.01, 0.016});
        k.Ball(Red, {x - 0.1, 0.066, 0}, 0.014);
    }
    k.Car(-0.26, -0.1, Red);
    k.Car(0.28, -0.1, White);
    // Cars are built facing +x, so the far lane needs a half turn to drive the other way.
    k.Car(0.12, 0.1, Blue, {.yaw = 180});
    k.Palm(-0.46, -0.2, 0.7, 8);
    k.Palm(0.46, -0.2, 0.7, -8);
}

/// A traffic policeman stopping a police car.
void GoToJail(Kit& k) {
    k.Plate(Stone);
    k.Box(Dark, {0, 0.031, 0}, {1, 0.01, 0.22});
    k.Car(-0.2, 0, White, {.police = true, .s = 1.7});

    // The policeman and his parasol stand on this pedestal, whose top is G + 0.07 = 0.105. He is
    // set 0.02 off its axis towards the car, and his arm reaches the same way.
    k.Cyl(White, {0.22, G, -0.04}, 0.06, 0.07);
    k.Cyl(Metal, {0.235, 0.105, -0.04}, 0.005, 0.16);
    k.Cone(Red, {0.22, 0.235, -0.04}, 0.085, 0.05, 10);
    k.Cyl(Blue, {0.2, 0.105, -0.04}, 0.018, 0.07);
    k.Ball(Skin, {0.2, 0.19, -0.04}, 0.016);
    k.Cyl(Dark, {0.2, 0.2, -0.04}, 0.02, 0.01);
    k.Rod(Blue, {0.186, 0.165, -0.04}, {0.14, 0.195, -0.06}, 0.006);

    for (double x : {0.06, 0.44}) k.Box(Metal, {x, G, -0.16}, {0.02, 0.09, 0.02});
    for (int i = 0; i < 6; ++i) k.Box(Stripe(i), {0.0833 + 0.0567 * i, 0.115, -0.16}, {0.0567, 0.025, 0.015});
}

/// An international terminal with a plane on its apron.
void MingaladonAirport(Kit& k) {
    k.Plate(Stone);
    k.Box(Dark, {0, 0.031, -0.09}, {1, 0.008, 0.26});
    k.Box(Gold, {0, 0.039, -0.205}, {1, 0.002, 0.008});

    k.Box(White, {-0.14, G, 0.145}, {0.56, 0.1, 0.13});
    // The terminal's front wall is at 0.145 - 0.065 = 0.08. The glass fills 0.076 to 0.08 and the
    // columns 0.068 to 0.076, so each layer sits just in front of the last.
    k.Box(Blue, {-0.14, 0.06, 0.078}, {0.52, 0.055, 0.004});
    for (int i = 0; i < 5; ++i) k.Box(White, {-0.4 + 0.13 * i, G, 0.072}, {0.014, 0.1, 0.008});
    // Centred on the roof line at G + 0.1, the ball shows its upper half as a vault. It is widest
    // there and overhangs the walls by 0.02 at the ends and 0.01 at front and back.
    k.Ball(Metal, {-0.14, 0.135, 0.145}, {0.3, 0.042, 0.075});

    // The tower is stacked by hand: 0.035 + 0.27 = 0.305, then 0.345, then 0.357. A change to one
    // height moves all the parts above it.
    k.Cyl(White, {0.34, G, 0.14}, 0.032, 0.27);
    k.Cyl(Dark, {0.34, 0.305, 0.14}, 0.055, 0.04);
    k.Cyl(White, {0.34, 0.345, 0.14}, 0.062, 0.012);
    k.Cyl(Red, {0.34, 0.357, 0.14}, 0.004, 0.07);

    // A plane is placed by its fuselage, and its gear hangs 0.045 * s below that: 0.0815 - 0.0405
    // = 0.041, within 0.002 of the apron's top. A new scale needs a new height.
    k.Plane({-0.06, 0.0815, -0.095}, {.s = 0.9, .yaw = 18, .tail = Red, .gear = true});
    k.Car(0.33, -0.13, Gold);
}

/// A runway with a plane taking off.
void MandalayAirport(Kit& k) {
    k.Plate(Grass);
    k.Box(Dark, {0, 0.031, -0.09}, {1, 0.008, 0.17});
    for (int i = 0; i < 7; ++i) k.Box(White, {-0.3 + 0.12 * i, 0.039, -0.09}, {0.06, 0.002, 0.01});
    // The threshold bars lie 0.035 and 0.06 to either side of the runway's centre line at z =
    // -0.09.
    for (double z : {-0.15, -0.125, -0.055, -0.03}) k.Box(White, {-0.44, 0.039, z}, {0.07, 0.002, 0.012});
    k.Plane({0.1, 0.235, -0.09}, {.s = 0.95, .climb = 16, .tail = Blue});

    k.Box(Stone, {-0.2, G, 0.13}, {0.4, 0.085, 0.13});
    // A band of windows made from one box: it is 0.004 deeper than the walls, so it shows by 0.002
    // at front and back, and shorter than them, so it stays hidden at the ends.
    k.Box(Dark, {-0.2, 0.065, 0.13}, {0.36, 0.032, 0.134});
    k.Pyramid(Roof, {-0.2, 0.12, 0.13}, 0.23, 0.085, 0.05);
    // The upper storey starts halfway up the lower roof, where that still measures 0.115 by 0.0425
    // from its centre. This covers the storey's own 0.1 by 0.035, so its base stays buried.
    k.Box(Stone, {-0.2, 0.145, 0.13}, {0.2, 0.03, 0.07});
    k.Pyramid(Roof, {-0.2, 0.175, 0.13}, 0.13, 0.055, 0.055);

    k.Cyl(White, {0.22, G, 0.15}, 0.02, 0.17);
    k.Cyl(Dark, {0.22, 0.205, 0.15}, 0.036, 0.03);
    k.Cone(Red, {0.22, 0.235, 0.15}, 0.044, 0.028, 10);

    k.Cyl(Metal, {0.43, G, 0.04}, 0.004, 0.15);
    // The windsock is two rods sharing an end point; the second is thinner and falls more steeply,
    // which gives the taper and the droop.
    k.Rod(Red, {0.43, 0.175, 0.04}, {0.39, 0.167, 0.04}, 0.012);
    k.Rod(White, {0.39, 0.167, 0.04}, {0.355, 0.156, 0.04}, 0.009);
    k.Tree(0.42, 0.18, 0.8);
    k.Tree(-0.46, 0.17, 0.7);
}

// Positions are fixed to the road that Expressway lays: booths stand on its top at 0.041, along
// both edges and the median, and their pillars end at 0.2, where the canopy starts.
void TollPlaza(Kit& k) {
    for (double z : {-0.19, -0.03, 0.13}) {
        k.Box(White, {0.22, 0.041, z}, {0.07, 0.065, 0.035});
        k.Box(Dark, {0.22, 0.074, z}, {0.073, 0.02, 0.038});
        k.Box(Stone, {0.22, 0.106, z}, {0.016, 0.094, 0.016});
    }
    k.Box(Red, {0.22, 0.2, -0.03}, {0.17, 0.022, 0.39});
    k.Box(White, {0.22, 0.222, -0.03}, {0.14, 0.006, 0.36});
    // Subtracting 1.5 centres the four pieces on the lane. The bar is 0.12 long and fits the 0.125
    // between two booths, as from -0.17 to -0.05 in the first lane.
    for (double lane : {-0.11, 0.05})
        for (int i = 0; i < 4; ++i) k.Box(Stripe(i), {0.17, 0.08, lane + 0.03 * (i - 1.5)}, {0.008, 0.01, 0.03});
}

// Lays the road first, then the toll plaza and traffic at heights and lanes that match it.
// Vehicles at z = -0.105 drive towards +x, those at 0.045 the other way.
void Expressway(Kit& k) {
    k.Plate(Grass);
    k.Box(Dark, {0, 0.031, -0.03}, {1, 0.01, 0.3});
    k.Box(Stone, {0, 0.041, -0.03}, {1, 0.016, 0.02});
    // The last dash ends at 0.1175, short of the toll bars at x = 0.17.
    for (double z : {-0.105, 0.045})
        for (int i = 0; i < 6; ++i) k.Box(White, {-0.46 + 0.11 * i, 0.041, z}, {0.055, 0.002, 0.008});
    TollPlaza(k);
    k.Bus(-0.2, -0.105, Red);
    k.Car(-0.12, 0.045, White, {.yaw = 180});
    k.Car(0.42, -0.105, Blue);

    for (double x : {-0.4, -0.14}) k.Cyl(Metal, {x, G, 0.17}, 0.006, 0.22);
    // The board's back touches the front of its poles at z = 0.164, and the white lines lie on its
    // front face at 0.156.
    k.Box(Leaf, {-0.27, 0.17, 0.16}, {0.32, 0.095, 0.008});
    k.Box(White, {-0.27, 0.227, 0.155}, {0.24, 0.014, 0.002});
    k.Box(White, {-0.3, 0.195, 0.155}, {0.18, 0.014, 0.002});

    k.Box(White, {0.46, G, 0.17}, {0.03, 0.045, 0.018});
    k.Box(Red, {0.46, 0.08, 0.17}, {0.03, 0.016, 0.018});
    k.Tree(0.02, 0.19, 0.8);
}

// Built upwards from the hull in layers, each base being the top of the layer below: 0.08, 0.088,
// 0.143, 0.151, 0.196, 0.204. Z is the centre line shared by hull and decks.
void Ferry(Kit& k) {
    constexpr double Z = -0.07;
    k.Box(Blue, {0.06, 0.03, Z}, {0.6, 0.05, 0.15});
    // The bow is a ball centred on the hull's end at x = 0.36. Its half width of 0.075 equals the
    // hull's, so the sides run on without a step.
    k.Ball(Blue, {0.36, 0.055, Z}, {0.09, 0.028, 0.075});
    k.Box(White, {0.06, 0.08, Z}, {0.61, 0.008, 0.156});
    k.Box(White, {0.04, 0.088, Z}, {0.46, 0.055, 0.12});
    // Windows are boxes 0.004 deeper than their cabin, which leaves a dark strip along both sides.
    k.Box(Dark, {0.04, 0.108, Z}, {0.42, 0.02, 0.124});
    k.Box(Blue, {0.04, 0.143, Z}, {0.5, 0.008, 0.14});
    k.Box(White, {0, 0.151, Z}, {0.28, 0.045, 0.1});
    k.Box(Dark, {0, 0.167, Z}, {0.25, 0.018, 0.104});
    k.Box(White, {0.19, 0.151, Z}, {0.08, 0.045, 0.085});
    // Moved forward as well, so that the glass also shows 0.002 beyond the wheelhouse's front at x
    // = 0.23.
    k.Box(Dark, {0.197, 0.17, Z}, {0.07, 0.018, 0.089});
    k.Box(Blue, {0.045, 0.196, Z}, {0.4, 0.008, 0.116});
    k.Cyl(Gold, {-0.05, 0.204, Z}, 0.022, 0.07);
    k.Cyl(Red, {-0.05, 0.274, Z}, 0.023, 0.014);
    for (double x : {-0.14, 0.02, 0.18}) {
        // The lifebuoys' z is written out and does not follow Z: their backs touch the hull's side
        // at -0.07 - 0.075 = -0.145. If Z moves, these must move too.
        k.Disc(Red, {x, 0.059, -0.151}, 0.018, 0.006);
        k.Disc(White, {x, 0.059, -0.153}, 0.009, 0.004);
    }
    k.Cyl(Metal, {-0.225, 0.088, Z}, 0.004, 0.16);
    k.Box(Red, {-0.255, 0.21, Z}, {0.055, 0.035, 0.004});
}

/// A river ferry at a jetty.
void FerryLine(Kit& k) {
    k.Plate(Water);
    k.Box(Sand, {0, 0.025, 0.195}, {1, 0.03, 0.06});
    k.Palm(0.4, 0.19, 0.85);
    k.Tree(-0.4, 0.2, 0.7);
    // The jetty runs from z = 0.015, just clear of the ferry's deck edge at 0.008, to 0.185, well
    // onto the sand.
    k.Box(Wood, {-0.1, 0.065, 0.1}, {0.1, 0.012, 0.17});
    k.Posts(Wood, {-0.1, 0.025, 0.09}, 0.045, 0.06, 0.007, 0.065);
    Ferry(k);
}

/// The point `rise` (0 to 1) up one of the pylon's legs, between the ground and its waist.
Vec3 PylonLeg(double side, double face, double rise) {
    // Both side and face are -1 or 1 and choose one of four legs, so negating side gives the leg
    // opposite. A rise of 0.5 with side 1 gives x = 0.27 + 0.0535 and y = 0.185.
    const Vec3 foot{0.27 + 0.085 * side, G, 0.03 + 0.06 * face};
    const Vec3 waist{0.27 + 0.022 * side, 0.335, 0.03 + 0.018 * face};
    return glm::mix(foot, waist, static_cast<float>(rise));
}

// Hangs an insulator 0.012 in from each end of a bar of half length reach, then runs a wire from
// the one at the -x end to the substation.
void PylonArm(Kit& k, double y, double reach) {
    k.Box(Metal, {0.27, y, 0.03}, {2 * reach, 0.01, 0.014});
    for (double side : {-1, 1}) k.Cyl(White, {0.27 + side * (reach - 0.012), y - 0.035, 0.03}, 0.008, 0.035);

    const Vec3 insulator{0.27 - reach + 0.012, y - 0.035, 0.03};
    // The top of the roof insulator that ElectricBoard puts at x = -0.17: 0.215 + 0.035 = 0.25.
    // Moving either without the other leaves the wires hanging in the air.
    const Vec3 terminal{-0.17, 0.25, 0.08};
    // Two straight rods through a lowered midpoint pass for a slack wire. For the lower arm the
    // ends are at 0.3 and 0.25, so the middle is 0.275 - 0.03 = 0.245.
    const Vec3 sag = (insulator + terminal) * 0.5f - Vec3{0, 0.03, 0};
    k.Rod(Dark, insulator, sag, 0.003);
    k.Rod(Dark, sag, terminal, 0.003);
}

// The legs lean in to the waist and from there meet at a single peak. The lower arm crosses at the
// waist, and the upper one is shorter, as the tower is narrower there.
void Pylon(Kit& k) {
    for (double side : {-1, 1})
        for (double face : {-1, 1}) {
            k.Rod(Metal, PylonLeg(side, face, 0), PylonLeg(side, face, 1), 0.007);
            k.Rod(Metal, PylonLeg(side, face, 1), {0.27, 0.505, 0.03}, 0.006);
        }
    for (double face : {-1, 1}) {
        // On each face two crosses are stacked, from 0 to 0.5 and from 0.5 to 1 of the leg's rise.
        // The bar after them closes the joint between the two.
        for (double rise : {0.0, 0.5})
            for (double side : {-1, 1})
                k.Rod(Metal, PylonLeg(side, face, rise), PylonLeg(-side, face, rise + 0.5), 0.004);
        k.Rod(Metal, PylonLeg(-1, face, 0.5), PylonLeg(1, face, 0.5), 0.004);
    }
    PylonArm(k, 0.335, 0.16);
    PylonArm(k, 0.42, 0.11);
}

/// A transmission pylon feeding a substation.
void ElectricBoard(Kit& k) {
    k.Plate(Grass);
    k.Box(Stone, {0, G, 0.02}, {0.92, 0.005, 0.38});
    Pylon(k);

    k.Box(White, {-0.27, G, 0.08}, {0.3, 0.16, 0.16});
    k.Box(Blue, {-0.27, 0.195, 0.08}, {0.33, 0.02, 0.19});
    for (double x : {-0.23, -0.17}) k.Cyl(White, {x, 0.215, 0.08}, 0.008, 0.035);
    // Both bars lean towards +x as they rise, and the upper one starts back at -0.291, so together
    // they make the zigzag of a lightning bolt.
    k.Box(Gold, {-0.282, 0.065, -0.003}, {0.036, 0.075, 0.008}, {.roll = -27});
    k.Box(Gold, {-0.291, 0.12, -0.003}, {0.036, 0.075, 0.008}, {.roll = -27});

    k.Box(Metal, {-0.02, G, -0.1}, {0.11, 0.075, 0.075});
    k.Box(Dark, {-0.02, 0.047, -0.1}, {0.085, 0.05, 0.09});
    for (int i = 0; i < 3; ++i) k.Cyl(White, {-0.05 + 0.03 * i, 0.11, -0.1}, 0.006, 0.03);
}

// Stands on four legs around (x, z) that close in towards the tank. The heights are absolute, so
// it fits ground at G.
void WaterTower(Kit& k, double x, double z) {
    for (double side : {-1, 1})
        for (double face : {-1, 1}) {
            k.Rod(Metal, {x + 0.08 * side, G, z + 0.065 * face}, {x + 0.06 * side, 0.235, z + 0.05 * face}, 0.008);
            // The ends are points on the legs at heights 0.065 and 0.205, as 0.077 is 0.08 less
            // 15% of the way to 0.06. Change the legs and these must be worked out again.
            k.Rod(Metal, {x + 0.077 * side, 0.065, z + 0.063 * face}, {x - 0.063 * side, 0.205, z + 0.052 * face},
                  0.004);
        }
    k.Cyl(Metal, {x, G, z}, 0.014, 0.2);
    k.Cyl(Metal, {x, 0.23, z}, 0.105, 0.012);
    k.Cyl(Blue, {x, 0.242, z}, 0.1, 0.12);
    k.Cyl(White, {x, 0.32, z}, 0.102, 0.02);
    k.Cone(Metal, {x, 0.362, z}, 0.11, 0.05);
    k.Ball(Red, {x, 0.415, z}, 0.012);
}

/// A water tower, a fountain and a pump house.
void WaterWorks(Kit& k) {
    k.Plate(Grass);
    WaterTower(k, -0.27, 0.06);

    k.Cyl(Stone, {0.14, G, -0.05}, 0.15, 0.035);
    // The water is narrower than the basin, leaving a rim of 0.02, and tops out at 0.073, just
    // above the stone's 0.07; any lower and the solid stone would hide it.
    k.Cyl(Water, {0.14, 0.06, -0.05}, 0.13, 0.013);
    k.Cyl(Stone, {0.14, 0.07, -0.05}, 0.024, 0.045);
    k.Cyl(White, {0.14, 0.115, -0.05}, 0.005, 0.07);
    k.Ball(White, {0.14, 0.19, -0.05}, {0.036, 0.018, 0.036});

    // The pipe leaves the foot of the tower and ends inside the basin, about 0.13 from its centre
    // against a radius of 0.15. The valve stands on its line, at x = -0.1.
    k.Rod(Metal, {-0.27, 0.052, 0.06}, {0.01, 0.052, -0.03}, 0.016);
    k.Cyl(Metal, {-0.1, 0.06, 0.005}, 0.006, 0.045);
    k.Cyl(Red, {-0.1, 0.105, 0.005}, 0.032, 0.008);

    k.Box(Brick, {0.38, G, 0.14}, {0.16, 0.09, 0.12});
    k.Box(Dark, {0.38, G, 0.079}, {0.04, 0.06, 0.004});
    k.Gable(Roof, {0.38, 0.125, 0.14}, {0.19, 0.05, 0.15});
    k.Tree(0.44, -0.14, 0.8);
}

// The front wall is at z = 0, and windows and door straddle it at -0.001 so that they show by
// 0.003. Columns carry the porch from the plinth at 0.06 up to 0.2.
void TaxOffice(Kit& k) {
    k.Box(White, {-0.06, G, 0.07}, {0.66, 0.025, 0.28});
    k.Box(Stone, {-0.06, 0.06, 0.1}, {0.6, 0.17, 0.2});
    for (double y : {0.09, 0.165})
        for (double x : {-0.31, -0.23, 0.11, 0.19}) k.Box(Dark, {x, y, -0.001}, {0.042, 0.045, 0.004});
    k.Box(Dark, {-0.06, 0.06, -0.001}, {0.05, 0.09, 0.004});
    for (double x : {-0.15, -0.09, -0.03, 0.03}) k.Cyl(White, {x, 0.06, -0.045}, 0.012, 0.14);
    k.Box(White, {-0.06, 0.2, -0.03}, {0.23, 0.02, 0.07});
    // The size applies before the quarter turn, so the 0.25 ends up along x, covering the porch's
    // width of 0.23.
    k.Gable(White, {-0.06, 0.22, 0}, {0.13, 0.055, 0.25}, 90);
    k.Box(White, {-0.06, G, -0.09}, {0.22, 0.013, 0.04});
    k.Pyramid(Roof, {-0.06, 0.23, 0.1}, 0.32, 0.115, 0.07);
}

// The slash starts at x - 0.035 and leans 0.114 * sin(38), about 0.07, towards +x, so it ends at x
// + 0.035. The two discs fill the corners it leaves free.
void PercentSign(Kit& k, double x, double z) {
    k.Cyl(Metal, {x, G, z + 0.009}, 0.006, 0.13);
    k.Box(Red, {x, 0.13, z}, {0.13, 0.13, 0.008});
    k.Disc(White, {x - 0.028, 0.225, z - 0.007}, 0.016, 0.003);
    k.Disc(White, {x + 0.028, 0.165, z - 0.007}, 0.016, 0.003);
    k.Box(White, {x - 0.035, 0.15, z - 0.005}, {0.012, 0.114, 0.003}, {.roll = -38});
}

// The desk's top is G + 0.055 = 0.09, where the paper and the coins start. The clerk stands behind
// it, on the side of the office.
void IncomeTax(Kit& k) {
    k.Plate(Stone);
    TaxOffice(k);
    k.Cyl(Metal, {0.36, G, 0.1}, 0.005, 0.36);
    k.Tricolour({0.41, 0.33, 0.1}, 0.09, 0.02);

    k.Box(Wood, {0.31, G, -0.135}, {0.15, 0.055, 0.07});
    k.Box(White, {0.28, 0.09, -0.135}, {0.05, 0.003, 0.04});
    for (int i = 0; i < 4; ++i) k.Cyl(Gold, {0.35, 0.09 + 0.009 * i, -0.135}, 0.017, 0.008);
    k.Person(0.31, -0.06, Blue);
    PercentSign(k, -0.42, -0.14);
}

void RopeBarrier(Kit& k, double z) {
    constexpr double Spacing = 0.28;
    for (int i = 0; i < 4; ++i) {
        const double x = -0.42 + Spacing * i;
        k.Cyl(Gold, {x, G, z}, 0.01, 0.1);
        k.Ball(Gold, {x, 0.142, z}, 0.016);
        // A rope reaches back to the previous post, and the first has none: four posts give three
        // ropes. For i = 1 it runs from -0.42 through the low point at -0.28 to -0.14.
        if (i == 0) continue;
        k.Rod(Red, {x - Spacing, 0.125, z}, {x - Spacing / 2, 0.09, z}, 0.006);
        k.Rod(Red, {x - Spacing / 2, 0.09, z}, {x, 0.125, z}, 0.006);
    }
}

/// Jewels on display.
void LuxuryTax(Kit& k) {
    k.Plate(Stone);
    k.Box(Blue, {0, G, 0.02}, {0.84, 0.004, 0.32});
    k.Cyl(White, {0, 0.039, 0.05}, 0.085, 0.09);
    k.Cyl(Gold, {0, 0.129, 0.05}, 0.095, 0.01);
    k.Cyl(Dark, {0, 0.139, 0.05}, 0.07, 0.012);
    // A gem is placed by its lower tip, which sinks 0.004 into the cushion ending at 0.151.
    k.Gem(Red, {0, 0.147, 0.05}, 0.09);

    k.Box(Dark, {-0.28, 0.039, -0.03}, {0.13, 0.04, 0.1});
    k.Disc(Gold, {-0.28, 0.122, -0.038}, 0.05, 0.016);
    // This disc is longer than the gold one and stands out by 0.002 at both faces, so it reads as
    // the hole of a ring without any cutting.
    k.Disc(Dark, {-0.28, 0.122, -0.04}, 0.033, 0.02);
    k.Gem(Leaf, {-0.28, 0.163, -0.03}, 0.03);

    k.Stack(Gold, {0.28, 0.039, 0.02}, {0.058, 0.03, 0.13}, 0.066);
    RopeBarrier(k, -0.18);
}

void TicketKiosk(Kit& k) {
    k.Box(Wood, {-0.16, G, 0.16}, {0.44, 0.24, 0.02});
    k.Box(Red, {-0.16, G, 0}, {0.44, 0.09, 0.07});
    k.Box(Gold, {-0.16, 0.125, 0}, {0.46, 0.008, 0.085});
    for (double x : {-0.37, 0.05}) k.Cyl(Wood, {x, G, -0.045}, 0.008, 0.21);
    // Pitched so that the front edge drops: above the posts, 0.105 in front of its centre, the
    // awning is at about 0.244, where their tops are at 0.245. Seven stripes make both ends red.
    for (int i = 0; i < 7; ++i) k.Box(Stripe(i), {-0.37 + 0.07 * i, 0.27, 0.06}, {0.07, 0.008, 0.25}, {.pitch = -14});
    constexpr std::array Tickets{Cash, White, Gold, Blue, White, Cash};
    // The counter advances once per ticket, inside the position. Six tickets at 0.07 are centred
    // on the kiosk at -0.16; another one would need a new start.
    for (int i = 0; M ticket : Tickets) k.Box(ticket, {-0.335 + 0.07 * i++, 0.15, 0.148}, {0.05, 0.075, 0.004});
    k.Person(-0.16, 0.095, Blue);
    k.Box(White, {-0.27, 0.133, 0}, {0.07, 0.01, 0.045});
    k.Box(Cash, {-0.06, 0.133, 0}, {0.075, 0.003, 0.04}, {.yaw = 12});
}

// Drum, rim and face are discs on the axle along z, each front a little ahead of the last. The
// crank turns in front of the frame, and its handle starts where the crank ends.
void LotteryDrum(Kit& k) {
    for (double z : {-0.1, 0.055})
        for (double x : {0.23, 0.37}) k.Rod(Metal, {x, G, z}, {0.3, 0.175, z}, 0.006);
    k.Rod(Metal, {0.3, 0.175, -0.12}, {0.3, 0.175, 0.062}, 0.006);
    k.Disc(Gold, {0.3, 0.175, -0.075}, 0.08, 0.105);
    k.Disc(Red, {0.3, 0.175, -0.081}, 0.085, 0.012);
    k.Disc(White, {0.3, 0.175, -0.084}, 0.062, 0.004);
    k.Rod(Metal, {0.3, 0.175, -0.117}, {0.34, 0.21, -0.117}, 0.005);
    k.Disc(Dark, {0.34, 0.21, -0.15}, 0.008, 0.036);
}

void Lottery(Kit& k) {
    k.Plate(Stone);
    TicketKiosk(k);
    LotteryDrum(k);
    // The loose balls rest on the plate: 0.055 less the radius of 0.02 is G.
    k.Ball(Red, {0.12, 0.055, -0.16}, 0.02);
    k.Ball(Blue, {0.17, 0.055, -0.185}, 0.02);
    k.Ball(Gold, {0.44, 0.055, -0.15}, 0.02);
    k.Ball(White, {0.41, 0.055, -0.19}, 0.02);
}

/// An open treasure chest beside a water-pot shelter.
void CommunityFund(Kit& k) {
    k.Plate(Grass);
    k.Chest(-0.14, -0.03, {.box{0.36, 0.12, 0.2}, .lidHeight = 0.19, .lidThickness = 0.03, .strapOffset = 0.13});
    k.Ball(Gold, {-0.14, 0.15, -0.03}, {0.16, 0.04, 0.085});
    k.Cyl(Gold, {-0.22, 0.188, -0.04}, 0.03, 0.008, {.pitch = -25, .roll = 18});
    k.Cyl(Gold, {-0.14, 0.196, -0.055}, 0.03, 0.008, {.pitch = -40});
    k.Cyl(Gold, {-0.05, 0.186, -0.05}, 0.03, 0.008, {.pitch = -20, .roll = -24});
    k.Box(Cash, {-0.11, 0.195, 0.005}, {0.11, 0.004, 0.055}, {.yaw = 20, .roll = 14});

    k.Posts(Wood, {0.31, G, 0.07}, 0.09, 0.05, 0.008, 0.19);
    k.Box(Wood, {0.31, 0.11, 0.07}, {0.21, 0.01, 0.12});
    for (double x : {0.265, 0.355}) {
        // The pots sink 0.005 into the shelf, whose top is 0.12, so that they do not seem to
        // balance on a point.
        k.Ball(Brick, {x, 0.155, 0.06}, 0.04);
        k.Cyl(Metal, {x, 0.19, 0.06}, 0.022, 0.007);
    }
    k.Gable(Roof, {0.31, 0.225, 0.07}, {0.27, 0.06, 0.18});

    k.CoinPiles(Gold, 0.035, 0.018, {{0.2, -0.15, 4}, {0.3, -0.13, 2}, {0.4, -0.16, 3}});
    k.Tree(-0.44, 0.16, 0.8);
}

// Pairs a square's name with the function that fills a kit for it; a new design needs an entry
// here to be part of what SpecialSquares returns.
constexpr Blueprint Blueprints[] = {
    {"GO", Go},
    {"Free Parking", FreeParking},
    {"Go To Jail", GoToJail},
    {"Mingaladon Airport", MingaladonAirport},
    {"Mandalay Airport", MandalayAirport},
    {"Yangon-Mandalay Expressway", Expressway},
    {"Ayeyarwady Ferry Line", FerryLine},
    {"Electric Board", ElectricBoard},
    {"City Water Works", WaterWorks},
    {"Income Tax", IncomeTax},
    {"Luxury Tax", LuxuryTax},
    {"Lottery", Lottery},
    {"Community Fund", CommunityFund},
};

} // namespace

// The span only views the table, which has static storage, so it stays valid for the whole run.
std::span<const Blueprint> SpecialSquares() {
    return Blueprints;
}

} // namespace quendari::Landmarks
