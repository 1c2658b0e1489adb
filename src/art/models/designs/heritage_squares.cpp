// The squares of the heritage board that are not royal capitals.

#include "art/models/designs/blueprint.hpp"

namespace quendari::Landmarks {
namespace {

using enum M;

// Draws the shaft from ground level G and starts the tip where the shaft ends, so the full height
// is shaft plus tip. The guard's 0.27 and 0.04 give 0.31 above G.
void Spear(Kit& k, double x, double z, double shaft, double tip) {
    k.Rod(Wood, {x, G, z}, {x, G + shaft, z}, 0.004);
    k.Cone(Metal, {x, G + shaft, z}, 0.01, tip, 6);
}

/// An open treasure chest, coins and a banner.
void HeritageGo(Kit& k) {
    k.Plate(Stone);
    k.Chest(-0.26, -0.07, {.box{0.34, 0.11, 0.19}, .lidHeight = 0.17, .lidThickness = 0.028, .strapOffset = 0.12});
    // The heap shares the chest's x and z. Its radii of 0.15 and 0.08 stay under half the box,
    // 0.17 by 0.095, so no gold pokes through the sides.
    k.Ball(Gold, {-0.26, 0.14, -0.07}, {0.15, 0.04, 0.08});
    k.Stack(White, {0.02, G, 0.11}, {0.054, 0.026, 0.1}, 0.062);
    k.CoinPiles(Gold, 0.045, 0.024, {{0.04, -0.12, 7}, {0.2, 0, 4}, {0, -0.02, 3}, {0.3, -0.13, 6}, {0.16, -0.16, 2}});

    k.Cyl(Wood, {0.44, G, -0.08}, 0.009, 0.54);
    k.Ball(Gold, {0.44, 0.585, -0.08}, 0.016);
    k.Rod(Wood, {0.44, 0.535, -0.08}, {0.35, 0.535, -0.08}, 0.005);
    // Box positions give the underside, so the cloth runs from 0.335 up to 0.535, exactly the
    // height of the rod it hangs from.
    k.Box(Red, {0.39, 0.335, -0.08}, {0.075, 0.2, 0.005});
    // The hem is 0.007 deep against the cloth's 0.005, so it shows on both faces instead of
    // vanishing inside the cloth.
    k.Box(Gold, {0.39, 0.323, -0.08}, {0.075, 0.014, 0.007});
}

// Draws no plate, because it is only one part of a square. The caller must lay the ground first
// and keep the area around x 0.26 free.
void WaterStand(Kit& k) {
    k.Posts(Wood, {0.26, G, -0.07}, 0.06, 0.035, 0.006, 0.13);
    k.Box(Wood, {0.26, 0.09, -0.07}, {0.15, 0.008, 0.09});
    // The jars stand 0.035 either side of the stand's centre at 0.26. These are absolute
    // positions, so moving the stand means changing them too.
    for (double x : {0.225, 0.295}) {
        k.Ball(Brick, {x, 0.125, -0.07}, {0.03, 0.028, 0.03});
        k.Cyl(Metal, {x, 0.15, -0.07}, 0.014, 0.005);
    }
    k.Gable(Bamboo, {0.26, 0.165, -0.07}, {0.19, 0.035, 0.12});
}

void RestHouse(Kit& k) {
    k.Plate(Grass);
    k.Road(-0.19, 0.06);
    for (double x : {-0.31, -0.14, 0.03})
        for (double z : {-0.13, 0.01}) k.Cyl(Wood, {x, G, z}, 0.009, 0.13);
    k.Box(Wood, {-0.14, 0.07, -0.06}, {0.4, 0.012, 0.18});
    k.Box(Wood, {-0.14, G, -0.165}, {0.1, 0.02, 0.04});
    k.Gable(Roof, {-0.14, 0.165, -0.06}, {0.46, 0.05, 0.24});
    // The upper roof starts at 0.2, below the lower ridge at 0.165 + 0.05 = 0.215. That overlap
    // keeps daylight from showing between the two.
    k.Gable(Roof, {-0.14, 0.2, -0.06}, {0.28, 0.04, 0.15});
    WaterStand(k);
    k.Person(0.1, -0.13, Blue, 0.9);
    k.Tree(0.44, -0.1, 1.4);
    k.Tree(-0.46, -0.14);
}

void StockadeWithGate(Kit& k) {
    constexpr double Z = -0.06;
    // Seven stakes run from x -0.46 to -0.46 + 0.045 * 6 = -0.19. With a radius of 0.016 they
    // leave narrow slits of 0.013 between neighbours.
    for (int i = 0; i < 7; ++i) {
        const double x = -0.46 + 0.045 * i;
        // Even stakes are the short ones, so an odd number of stakes begins and ends the fence on
        // a short one.
        const double height = i % 2 == 0 ? 0.15 : 0.17;
        k.Cyl(Wood, {x, G, Z}, 0.016, height);
        k.Cone(Wood, {x, G + height, Z}, 0.016, 0.03, 6);
    }
    for (double x : {-0.12, 0.1}) k.Box(Wood, {x, G, Z}, {0.035, 0.24, 0.035});
    // The beam is centred between the gateposts at -0.12 and 0.1. It is 0.3 long and so reaches
    // 0.0225 past their outer faces.
    k.Box(Red, {-0.01, 0.275, Z}, {0.3, 0.03, 0.045});
    k.Gable(Roof, {-0.01, 0.305, Z}, {0.34, 0.04, 0.09});
}

/// Two guards and a gong at the gate.
void RoyalGuard(Kit& k) {
    k.Plate(Stone);
    k.Road(0, 0.2);
    StockadeWithGate(k);
    for (double x : {0.2, 0.34}) {
        k.Person(x, -0.05, Red, 1.1);
        // The helmet heights are plain numbers matched to a guard of size 1.1. Changing that size
        // does not move the helmet or its spike, so adjust all three together.
        k.Ball(Gold, {x, 0.221, -0.047}, {0.022, 0.012, 0.021});
        k.Cone(Gold, {x, 0.23, -0.047}, 0.007, 0.025, 6);
        Spear(k, x + 0.032, -0.065, 0.27, 0.04);
    }
    for (double x : {0.4, 0.48}) k.Cyl(Wood, {x, G, 0.11}, 0.006, 0.14);
    k.Rod(Wood, {0.39, 0.175, 0.11}, {0.49, 0.175, 0.11}, 0.005);
    k.Disc(Gold, {0.44, 0.12, 0.105}, 0.036, 0.007);
    // The boss sits at a slightly smaller z than the gong. Fronts face -z throughout these models,
    // so it shows on the near side.
    k.Disc(Roof, {0.44, 0.12, 0.103}, 0.012, 0.004);
}

void OxCartRoad(Kit& k) {
    k.Plate(Grass);
    k.Road(-0.05, 0.21);
    k.Cart(-0.32, -0.05, {.s = 1.25});
    // The two oxen stand 0.038 either side of z -0.05, the line of the road and cart. The yoke
    // below spans z -0.1 to 0 and so crosses both necks.
    k.Beast(-0.07, -0.088, White, {.s = 1.2});
    k.Beast(-0.07, -0.012, Bamboo, {.s = 1.2});
    k.Rod(Wood, {-0.025, 0.14, -0.1}, {-0.025, 0.14, 0}, 0.004);
    k.Cart(0.2, -0.05, {.roof = false, .load = Sand});
    k.Beast(0.41, -0.05, Wood, {.s = 1.05});
    k.Palm(-0.44, 0.16, 1.1);
    k.Palm(0.08, 0.18, 0.9, -6);
    k.Tree(0.42, 0.16);
    k.Rock(-0.18, 0.15, 0.04);
}

// Horse, rider and lance use fixed coordinates at z -0.1, matching the line of the road that
// HorseRoad lays. Move the road and every z here must follow.
void Lancer(Kit& k) {
    k.Beast(0.02, -0.1, Wood, {.s = 1.5, .horse = true});
    k.Cyl(Red, {0.01, 0.185, -0.1}, 0.018, 0.065);
    k.Ball(Skin, {0.01, 0.27, -0.1}, {0.017, 0.018, 0.017});
    k.Ball(Dark, {0.01, 0.28, -0.095}, {0.018, 0.013, 0.017});
    k.Rod(Wood, {-0.02, 0.205, -0.1}, {-0.02, 0.415, -0.1}, 0.004);
    // The pennon is centred at -0.05 and 0.06 wide, so its edge falls at -0.02, right on the
    // lance.
    k.Box(Gold, {-0.05, 0.365, -0.1}, {0.06, 0.035, 0.004});
}

/// A rider passing a stable and its paddock.
void HorseRoad(Kit& k) {
    k.Plate(Grass);
    k.Road(-0.1, 0.14);
    k.Box(Wood, {-0.28, G, 0.1}, {0.34, 0.1, 0.14});
    // The stable's front face is at 0.1 - 0.07 = 0.03. Doors centred at 0.028 stand just proud of
    // it; set flush, they would flicker against the wall or disappear.
    for (double x : {-0.36, -0.2}) k.Box(Dark, {x, G, 0.028}, {0.09, 0.08, 0.004});
    k.Gable(Bamboo, {-0.28, 0.135, 0.1}, {0.4, 0.07, 0.2});
    Lancer(k);

    k.Beast(0.36, 0.07, White, {.dir = -1, .s = 1.3, .horse = true});
    k.Cyl(Wood, {0.2, G, 0.07}, 0.008, 0.1);
    // The last post is at 0.115 * 4 = 0.46, which is also where the rail ends. Change the count or
    // the spacing and the rail needs a new end.
    for (int i = 0; i < 5; ++i) k.Cyl(Wood, {0.115 * i, G, 0.19}, 0.006, 0.06);
    k.Rod(Wood, {0, 0.08, 0.19}, {0.46, 0.08, 0.19}, 0.004);
    k.Tree(-0.46, -0.02, 0.9);
}

void SailingBarge(Kit& k) {
    constexpr double Z = -0.06;
    k.Boat(0.06, Z, 0.64);
    k.Box(Wood, {0.06, 0.055, Z}, {0.46, 0.014, 0.085});
    k.Box(Wood, {-0.24, 0.055, Z}, {0.05, 0.11, 0.06}, {.roll = 14});
    // The trim caps the tilted stern. A roll of 14 degrees carries the top of a 0.11 tall box 0.11
    // * sin 14 = 0.027 towards -x and to 0.11 * cos 14 = 0.107 above its base, hence -0.266 and
    // 0.162.
    k.Box(Gold, {-0.266, 0.162, Z}, {0.052, 0.012, 0.066}, {.roll = 14});
    k.Box(Bamboo, {-0.05, 0.069, Z}, {0.2, 0.045, 0.075});
    k.Gable(Bamboo, {-0.05, 0.114, Z}, {0.23, 0.035, 0.095});
    k.Cyl(Wood, {0.15, 0.065, Z}, 0.008, 0.34);
    k.Box(White, {0.15, 0.175, -0.065}, {0.2, 0.2, 0.004});
    // The sail spans heights 0.175 to 0.375, so one yard covers its foot and the other rests on
    // its head. At 0.23 wide they stick out 0.015 at each side.
    for (double y : {0.17, 0.375}) k.Box(Wood, {0.15, y, -0.065}, {0.23, 0.008, 0.008});
    for (double x : {0.25, 0.3}) k.Ball(Stone, {x, 0.085, Z}, {0.025, 0.018, 0.026});
}

void BoatRoute(Kit& k) {
    k.Plate(Water);
    k.Box(Sand, {0, 0.025, 0.195}, {1, 0.03, 0.06});
    k.Palm(0.42, 0.19, 0.85);
    k.Tree(-0.44, 0.2, 0.7);
    k.Box(Wood, {-0.3, 0.055, 0.11}, {0.09, 0.01, 0.14});
    // On a water plate, supports start at 0.025 rather than G. These posts reach 0.075, so their
    // heads rise 0.01 above the jetty boards, which end at 0.065.
    k.Posts(Wood, {-0.3, 0.025, 0.1}, 0.035, 0.05, 0.007, 0.05);
    SailingBarge(k);
    k.Boat(-0.34, -0.17, 0.18, 14, Red);
}

/// A royal elephant with a howdah, and her calf.
void ElephantRoad(Kit& k) {
    constexpr double Z = -0.04;
    k.Plate(Grass);
    k.Road(Z, 0.2);
    k.Elephant(-0.02, Z, 1, 1.1);
    // From here the howdah is stacked by hand: cloth to 0.297, seat to 0.337, posts from 0.335 to
    // 0.395, then the canopy. The heights fit an elephant of size 1.1 and do not follow if that
    // size changes.
    k.Box(Red, {-0.04, 0.287, Z}, {0.16, 0.01, 0.14});
    k.Box(Wood, {-0.04, 0.297, Z}, {0.12, 0.04, 0.1});
    k.Posts(Gold, {-0.04, 0.335, Z}, 0.052, 0.042, 0.004, 0.06);
    k.Pyramid(Gold, {-0.04, 0.395, Z}, 0.075, 0.065, 0.045);
    k.Cyl(White, {0.09, 0.295, Z}, 0.016, 0.05);
    k.Ball(Skin, {0.09, 0.36, Z}, {0.015, 0.016, 0.015});
    k.Elephant(-0.37, Z, 1, 0.5);

    k.Box(Bamboo, {0.4, G, 0.11}, {0.1, 0.06, 0.08});
    k.Box(Red, {0.41, 0.095, 0.11}, {0.07, 0.04, 0.06});
    k.Tree(-0.44, 0.17, 1.2);
    k.Tree(-0.24, 0.19, 0.9);
    k.Tree(0.2, 0.18);
}

// Builds a granary around x and z. Nearly every measure is multiplied by s, so the parts keep
// touching at any size: floor at 0.07, walls from 0.082, roof from 0.082 + 0.13 = 0.212, all times
// s above G.
void Granary(Kit& k, double x, double z, double s) {
    k.Posts(Wood, {x, G, z}, 0.09 * s, 0.06 * s, 0.012 * s, 0.07 * s);
    k.Box(Wood, {x, G + 0.07 * s, z}, {0.26 * s, 0.012 * s, 0.18 * s});
    k.Box(Bamboo, {x, G + 0.082 * s, z}, {0.22 * s, 0.13 * s, 0.15 * s});
    // The walls end 0.075 * s in front of the centre, so 0.076 * s puts the door just outside
    // them. Its thickness stays fixed so that it does not thin out on small granaries.
    k.Box(Dark, {x, G + 0.11 * s, z - 0.076 * s}, {0.05 * s, 0.07 * s, 0.004});
    k.Pyramid(Roof, {x, G + 0.212 * s, z}, 0.15 * s, 0.11 * s, 0.11 * s);
    // Two leaning rails form the ladder. They end at 0.085 * s, a little above the floor's top at
    // 0.082 * s.
    for (double rail : {x - 0.02 * s, x + 0.02 * s})
        k.Rod(Wood, {rail, G, z - 0.16 * s}, {rail, G + 0.085 * s, z - 0.08 * s}, 0.004);
}

void RoyalGranary(Kit& k) {
    k.Plate(Grass);
    k.Box(Ground, {0, 0.033, 0}, {0.92, 0.006, 0.38});
    Granary(k, -0.26, 0.06, 1);
    Granary(k, 0.1, 0.09, 0.8);
    k.Cone(Sand, {0.36, G, -0.08}, 0.09, 0.08, 12);
    // Only the first element names Spot. The compiler needs that one to work out the list's type,
    // and the other pairs then convert to it.
    for (auto [x, z] : {Spot{-0.02, -0.14}, {0.055, -0.15}, {0.02, -0.1}})
        k.Ball(Stone, {x, 0.061, z}, {0.036, 0.026, 0.028});
    k.Ball(Stone, {0.02, 0.103, -0.13}, {0.036, 0.024, 0.028});
    k.Person(-0.45, -0.13, Blue);
    k.Palm(0.44, 0.16);
}

void WaterWheel(Kit& k) {
    // Four legs in two pairs, one pair on each side of the wheel, all meeting at the axle point x
    // -0.28, height 0.17. The axle, wheel and spokes repeat that point.
    for (double z : {-0.2, -0.06})
        for (double x : {-0.34, -0.22}) k.Rod(Wood, {x, G, z}, {-0.28, 0.17, z}, 0.006);
    k.Rod(Wood, {-0.28, 0.17, -0.205}, {-0.28, 0.17, -0.055}, 0.006);
    k.Disc(Bamboo, {-0.28, 0.17, -0.14}, 0.105, 0.02);
    // The dark disc is narrower but thicker than the wheel, so it shows on both faces and leaves a
    // pale rim 0.025 wide.
    k.Disc(Dark, {-0.28, 0.17, -0.142}, 0.08, 0.024);
    // Each rod crosses the whole hub, so four angles give eight spokes. Adding 180 would only
    // repeat the rod at 0.
    for (double angle : {0, 45, 90, 135}) {
        // The frame moves the origin to the hub and turns it, so the rod below is given in hub
        // coordinates. It needs a name: an unnamed temporary would be destroyed before the rod is
        // drawn.
        const Kit::Frame spoke(k, {-0.28, 0.17, -0.145}, 1, {.roll = angle});
        k.Rod(Bamboo, {-0.1, 0, 0}, {0.1, 0, 0}, 0.004);
    }
}

/// A reservoir, its sluice and the fields it waters.
void IrrigationCanal(Kit& k) {
    k.Plate(Grass);
    k.Water(-0.28, 0.1, 0.44, 0.22);
    k.Box(Stone, {-0.04, G, 0.1}, {0.05, 0.07, 0.24});
    k.Box(Wood, {-0.04, 0.105, 0.1}, {0.03, 0.05, 0.06});
    k.Rod(Wood, {-0.04, 0.16, 0.05}, {-0.04, 0.16, 0.15}, 0.005);

    k.Water(0.24, 0.1, 0.5, 0.05);
    // The ditches reach z 0.085 while the main channel begins at 0.075, so they overlap and the
    // water reads as joined. The fields fit between them with 0.01 to spare on either side.
    for (double x : {0.08, 0.26, 0.44}) k.Water(x, -0.05, 0.03, 0.27);
    k.Box(Leaf, {0.17, G, -0.07}, {0.13, 0.014, 0.2});
    k.Box(Gold, {0.35, G, -0.07}, {0.13, 0.014, 0.2});

    k.Water(-0.28, -0.13, 0.4, 0.08);
    WaterWheel(k);
    k.Tree(0.46, 0.19, 0.8);
}

void TaxPavilion(Kit& k) {
    k.Box(Wood, {-0.12, G, 0.06}, {0.56, 0.03, 0.26});
    // The pavilion is stacked in fixed heights: posts from 0.065 to 0.215, a beam to 0.227, then
    // the roofs. Change the post height and everything above must shift by the same amount.
    for (double x : {-0.36, -0.12, 0.12})
        for (double z : {-0.04, 0.16}) k.Cyl(Red, {x, 0.065, z}, 0.012, 0.15);
    k.Box(Red, {-0.12, 0.215, 0.06}, {0.54, 0.012, 0.26});
    k.Gable(Roof, {-0.12, 0.227, 0.06}, {0.62, 0.06, 0.32});
    k.Gable(Roof, {-0.12, 0.275, 0.06}, {0.36, 0.05, 0.18});
    k.Spire({-0.12, 0.32, 0.06}, 0.01, 0.05);

    k.Box(Wood, {-0.12, 0.065, 0}, {0.2, 0.035, 0.07});
    k.Box(White, {-0.17, 0.1, 0}, {0.06, 0.005, 0.035});
    // Coins are 0.009 thick but rise in steps of 0.01, which leaves a thin line between them so
    // the pile does not look like one solid cylinder.
    for (int i = 0; i < 4; ++i) k.Cyl(Gold, {-0.06, 0.1 + 0.01 * i, 0}, 0.018, 0.009);
    k.Person(-0.12, 0.08, White);
}

void Balance(Kit& k) {
    // Hangs a pan 0.08 below the given beam end. The dish starts 0.006 lower and is 0.006 thick,
    // so its top is level with pan and the load stands on it.
    const auto hangPan = [&](Vec3 end, M load) {
        const Vec3 pan = end - Vec3{0, 0.08, 0};
        k.Rod(Dark, end, pan, 0.002);
        k.Cyl(Gold, pan - Vec3{0, 0.006, 0}, 0.04, 0.006);
        k.Box(load, pan, {0.03, 0.02, 0.03});
    };
    // The tilt comes from these two ends alone: 0.24 and 0.215 put the pans at 0.16 and 0.135.
    // Their x values must stay evenly spaced about the pillar at 0.3.
    const Vec3 lightEnd{0.2, 0.24, -0.11};
    const Vec3 heavyEnd{0.4, 0.215, -0.11};
    k.Cyl(Wood, {0.3, G, -0.11}, 0.03, 0.012);
    k.Cyl(Wood, {0.3, G, -0.11}, 0.006, 0.2);
    k.Rod(Wood, lightEnd, heavyEnd, 0.005);
    hangPan(lightEnd, White);
    hangPan(heavyEnd, Dark);
}

void RoyalTax(Kit& k) {
    k.Plate(Stone);
    TaxPavilion(k);
    Balance(k);
    for (Vec3 sack : {Vec3{0.34, 0.061, 0.11}, {0.42, 0.061, 0.13}, {0.38, 0.105, 0.12}})
        k.Ball(Stone, sack, {0.038, 0.026, 0.03});
}

void TaxedHouse(Kit& k, double x, double s) {
    constexpr double Z = 0.08;
    k.Posts(Wood, {x, G, Z}, 0.08 * s, 0.05 * s, 0.008, 0.05 * s);
    k.Box(Wood, {x, G + 0.05 * s, Z}, {0.2 * s, 0.01, 0.14 * s});
    k.Box(Bamboo, {x, G + 0.06 * s, Z}, {0.18 * s, 0.08 * s, 0.12 * s});
    k.Box(Dark, {x, G + 0.06 * s, Z - 0.061 * s}, {0.035 * s, 0.055 * s, 0.004});
    k.Gable(Roof, {x, G + 0.14 * s, Z}, {0.24 * s, 0.06 * s, 0.17 * s});
    // The coins ignore s and stay at z -0.07, so each house owes the same pile on the same line
    // however large the house is.
    for (int coin = 0; coin < 3; ++coin) k.Cyl(Gold, {x, G + 0.012 * coin, -0.07}, 0.024, 0.01);
}

/// Three houses with their dues laid out for the collector.
void HouseholdTax(Kit& k) {
    k.Plate(Grass);
    k.Road(-0.14, 0.1);
    TaxedHouse(k, -0.33, 1);
    TaxedHouse(k, -0.06, 0.85);
    TaxedHouse(k, 0.2, 1.1);
    k.Person(0.42, -0.05, White);
    k.Box(Wood, {0.42, G, -0.13}, {0.1, 0.045, 0.05});
    k.Box(White, {0.42, 0.08, -0.13}, {0.06, 0.005, 0.035});
    k.Palm(0.45, 0.17);
    k.Tree(-0.47, -0.05, 0.9);
}

void NoticeBoard(Kit& k) {
    for (double x : {-0.37, -0.07}) k.Cyl(Red, {x, G, 0.1}, 0.012, 0.25);
    k.Box(Gold, {-0.22, 0.105, 0.1}, {0.3, 0.17, 0.012});
    k.Box(White, {-0.22, 0.12, 0.092}, {0.26, 0.14, 0.004});
    for (int line = 0; line < 4; ++line)
        k.Box(Dark, {-0.22, 0.145 + 0.028 * line, 0.089}, {line == 0 ? 0.12 : 0.2, 0.006, 0.002});
    k.Gable(Roof, {-0.22, 0.285, 0.1}, {0.38, 0.04, 0.09});
}

void CrierWithDrum(Kit& k) {
    // Each pair of rods crosses at z -0.08, and the drum rests in the fork above the crossing.
    for (double x : {0.16, 0.24}) {
        k.Rod(Wood, {x, G, -0.13}, {x, 0.11, -0.05}, 0.005);
        k.Rod(Wood, {x, G, -0.03}, {x, 0.11, -0.11}, 0.005);
    }
    k.Cyl(Red, {0.275, 0.15, -0.08}, 0.062, 0.15, {.roll = 90});
    // A roll of 90 lays the cylinder from its x towards -x. This one runs from 0.279 to 0.121
    // inside a red shell from 0.275 to 0.125, so it is seen only as a pale skin at each end.
    k.Cyl(Stone, {0.279, 0.15, -0.08}, 0.056, 0.158, {.roll = 90});
    k.Cyl(Gold, {0.208, 0.15, -0.08}, 0.065, 0.016, {.roll = 90});
    k.Person(0.37, -0.06, Red, 1.1);
    k.Rod(Wood, {0.35, 0.165, -0.07}, {0.29, 0.17, -0.08}, 0.005);
}

void RoyalDecree(Kit& k) {
    k.Plate(Stone);
    NoticeBoard(k);
    CrierWithDrum(k);
    k.Cyl(Gold, {0.43, G, 0.13}, 0.006, 0.3);
    k.Cone(White, {0.43, 0.305, 0.13}, 0.09, 0.05, 12);
    k.Spire({0.43, 0.355, 0.13}, 0.012, 0.04);
}

void TreasuryHall(Kit& k) {
    k.Box(Stone, {0.18, G, 0.06}, {0.44, 0.02, 0.28});
    k.Box(Brick, {0.18, 0.055, 0.08}, {0.36, 0.13, 0.2});
    k.Box(Dark, {0.18, 0.055, -0.022}, {0.08, 0.09, 0.004});
    k.Box(Gold, {0.18, 0.145, -0.024}, {0.1, 0.012, 0.004});
    for (double x : {0.06, 0.3}) k.Box(Dark, {x, 0.105, -0.022}, {0.03, 0.04, 0.004});
    // The first tier starts at 0.185, where the walls end (0.055 + 0.13). The next one starts at
    // 0.225, below the first one's peak, so the roofs interlock.
    k.Tiers(Roof, 0.18, 0.08, {{0.185, 0.22, 0.14, 0.06}, {0.225, 0.15, 0.095, 0.05}});
    k.Pyramid(Gold, {0.18, 0.26, 0.08}, 0.09, 0.055, 0.045);
    k.Spire({0.18, 0.295, 0.08}, 0.01, 0.05);
}

void RoyalTreasury(Kit& k) {
    k.Plate(Grass);
    TreasuryHall(k);
    k.Chest(-0.26, -0.03,
            {.box{0.3, 0.1, 0.17}, .lidHeight = 0.16, .lidThickness = 0.026, .strapOffset = 0.11, .strapWidth = 0.026});
    k.Ball(Gold, {-0.26, 0.132, -0.03}, {0.13, 0.035, 0.07});
    k.Gem(Red, {-0.3, 0.15, -0.03}, 0.02);
    k.Gem(Leaf, {-0.21, 0.147, -0.05}, 0.016);
    for (Vec3 bundle : {Vec3{-0.059, G, -0.15}, {-0.001, G, -0.15}, {-0.03, 0.061, -0.15}})
        k.Box(White, bundle, {0.05, 0.024, 0.09});
    k.Person(0.44, -0.08, Red);
    Spear(k, 0.47, -0.09, 0.24, 0.035);
    k.Tree(-0.45, 0.16, 0.9);
}

void CityGate(Kit& k) {
    for (double side : {-1, 1}) {
        k.Box(Brick, {0.3 * side, G, 0.1}, {0.36, 0.15, 0.07});
        // The offset is added, not multiplied by side, so both walls carry the same row of
        // battlements, from -0.16 to 0.14 about the wall's centre.
        for (int i = 0; i < 6; ++i) k.Box(Brick, {0.3 * side - 0.16 + 0.06 * i, 0.185, 0.1}, {0.03, 0.025, 0.07});
        k.Box(Brick, {0.1 * side, G, 0.1}, {0.07, 0.23, 0.11});
        k.Box(Stone, {0.1 * side, 0.265, 0.1}, {0.08, 0.014, 0.12});
    }
    // The towers' inner faces are at 0.065 either side, so a width of 0.14 buries each end 0.005
    // deep and leaves no seam.
    k.Box(Brick, {0, 0.195, 0.1}, {0.14, 0.05, 0.08});
    k.Box(Dark, {0, G, 0.135}, {0.14, 0.16, 0.01});
}

void BaganGate(Kit& k) {
    k.Plate(Sand);
    CityGate(k);
    k.Box(Ground, {0, 0.033, -0.07}, {0.15, 0.008, 0.26});
    k.Cart(0.26, -0.13, {.dir = -1, .s = 0.9});
    k.Beast(0.08, -0.13, White, {.dir = -1});
    k.Palm(-0.44, -0.12, 1.15);
    k.Palm(-0.3, -0.16, 0.95, -6);
    k.Palm(-0.18, -0.1, 1.05, 5);
    k.Palm(0.46, -0.02, 1, -4);
    k.Tree(0.42, -0.17, 0.8);
}

// Here s changes the width, the wall height and the roof, but not the floor level or the depth, so
// houses of different sizes share one floor line above the water. The roof starts at 0.11 + 0.07 *
// s, or 0.1695 for 0.85.
void RiverHouse(Kit& k, double x, double s) {
    k.Posts(Wood, {x, 0.025, 0.025}, 0.08 * s, 0.055, 0.007, 0.075);
    k.Box(Wood, {x, 0.1, 0.025}, {0.2 * s, 0.01, 0.15});
    k.Box(Bamboo, {x, 0.11, 0.035}, {0.17 * s, 0.07 * s, 0.1});
    k.Box(Dark, {x, 0.115, -0.0155}, {0.03, 0.05 * s, 0.004});
    k.Gable(Roof, {x, 0.11 + 0.07 * s, 0.035}, {0.22 * s, 0.05 * s, 0.14});
}

/// A fishing village on stilts.
void DagonVillage(Kit& k) {
    k.Plate(Grass);
    k.Water(0, -0.12, 1, 0.21);
    RiverHouse(k, -0.3, 1);
    RiverHouse(k, -0.05, 0.85);
    // Alternate stakes step 0.012 in z, which makes the fish fence zigzag.
    for (int i = 0; i < 8; ++i) k.Cyl(Bamboo, {0.16 + 0.035 * i, 0.025, i % 2 == 0 ? -0.17 : -0.158}, 0.004, 0.07);

    for (double x : {0.3, 0.46}) k.Cyl(Wood, {x, G, 0.13}, 0.006, 0.12);
    k.Rod(Wood, {0.29, 0.155, 0.13}, {0.47, 0.155, 0.13}, 0.004);
    k.Box(Dark, {0.38, 0.085, 0.13}, {0.15, 0.068, 0.003});

    k.Boat(0.08, -0.09, 0.24, -8);
    k.Person(0.1, -0.09, Blue, 0.7);
    k.Boat(-0.3, -0.17, 0.18, 10, Red);
    k.Palm(0.18, 0.17);
    k.Palm(-0.46, 0.16, 0.9, -5);
}

void WoodedHill(Kit& k, double x, double z, double radius, double height) {
    k.Cone(Leaf, {x, G, z}, radius, height, 12);
    // The ball blunts the cone's point. Its centre at 0.82 and radius of 0.2 put the top at 1.02
    // times the height, just over the tip.
    k.Ball(Leaf, {x, G + 0.82 * height, z}, {0.3 * radius, 0.2 * height, 0.3 * radius});
}

/// Hills and a shrine above a ferry.
void SagaingHills(Kit& k) {
    k.Plate(Grass);
    k.Water(0, -0.14, 1, 0.17);
    WoodedHill(k, -0.32, 0.13, 0.17, 0.17);
    WoodedHill(k, -0.05, 0.14, 0.15, 0.24);
    WoodedHill(k, 0.25, 0.13, 0.16, 0.15);

    k.Box(Stone, {0.33, G, -0.01}, {0.18, 0.015, 0.1});
    k.Box(Red, {0.33, 0.05, -0.01}, {0.14, 0.06, 0.08});
    k.Tiers(Gold, 0.33, -0.01, {{0.11, 0.09, 0.055, 0.04}, {0.14, 0.06, 0.036, 0.035}});
    k.Spire({0.33, 0.165, -0.01}, 0.008, 0.04);

    k.Boat(-0.1, -0.14, 0.3, 4);
    k.Box(Bamboo, {-0.13, 0.055, -0.14}, {0.12, 0.035, 0.05});
    k.Gable(Bamboo, {-0.13, 0.09, -0.14}, {0.14, 0.03, 0.07});
    k.Person(0, -0.14, White, 0.7);
    k.Boat(0.22, -0.18, 0.16, -10, Red);
    k.Tree(-0.45, -0.04, 0.9);
    k.Palm(0.47, 0.02, 0.9);
}

// Pairs each square's name with the function that draws it. Helpers such as Lancer or Granary are
// left out because they draw only part of a square and lay no plate.
constexpr Blueprint Blueprints[] = {
    {"Heritage GO", HeritageGo},       {"Wayside Rest House", RestHouse}, {"Royal Guard", RoyalGuard},
    {"Ox-cart Road", OxCartRoad},      {"Horse Road", HorseRoad},         {"Ayeyarwady Boat Route", BoatRoute},
    {"Elephant Road", ElephantRoad},   {"Royal Granary", RoyalGranary},   {"Irrigation Canal", IrrigationCanal},
    {"Royal Tax", RoyalTax},           {"Household Tax", HouseholdTax},   {"Royal Decree", RoyalDecree},
    {"Royal Treasury", RoyalTreasury}, {"Bagan Gate", BaganGate},         {"Dagon Village", DagonVillage},
    {"Sagaing Hills", SagaingHills},
};

} // namespace

// Returns a view of the constant table above, not a copy. The table lives as long as the program,
// so the view stays valid, and its length follows the table when a row is added.
std::span<const Blueprint> HeritageSquares() {
    return Blueprints;
}

} // namespace quendari::Landmarks
