// The landmark kit's landscape, roofs and treasure.

#include "art/models/landmark_kit.hpp"

namespace quendari::Landmarks {
namespace {

/// The gap that tells one coin or bar of a pile from the next.
constexpr double Seam = 0.002;

} // namespace

void Kit::Water(double x, double z, double width, double depth, double yaw) {
    // The slab spans y 0.031 to 0.043: its base is sunk 0.004 into the plate and its surface
    // stands 0.008 above G.
    Box(M::Water, {x, 0.031, z}, {width, 0.012, depth}, {.yaw = yaw});
}

void Kit::Road(double z, double depth) {
    // The top, at 0.041, lies 0.002 under that of Water, so where the two cross the water shows.
    Box(M::Ground, {0, 0.033, z}, {1, 0.008, depth});
}

void Kit::Rock(double x, double z, double radius, M m) {
    // The centre is at ground level, so half the ball is buried. A radius of 0.1 reaches 0.06
    // down, past the plate's underside, where Build cuts it off.
    Ball(m, {x, G, z}, {radius, 0.6 * radius, 0.8 * radius});
}

void Kit::Tree(double x, double z, double s) {
    const Frame tree(*this, {x, G, z}, s);
    Cyl(M::Wood, {0, 0, 0}, 0.012, 0.07);
    Ball(M::Leaf, {0, 0.1, 0}, {0.05, 0.045, 0.05});
}

void Kit::Pine(double x, double z, double s) {
    const Frame pine(*this, {x, G, z}, s);
    Cyl(M::Wood, {0, 0, 0}, 0.01, 0.05);
    Cone(M::Leaf, {0, 0.03, 0}, 0.05, 0.1, 8);
    Cone(M::Leaf, {0, 0.08, 0}, 0.038, 0.08, 8);
}

void Kit::Palm(double x, double z, double s, double lean) {
    constexpr float Trunk = 0.16f;
    const Frame palm(*this, {x, G, z}, s);
    Cyl(M::Wood, {0, 0, 0}, 0.01, Trunk, {.roll = lean});

    // The trunk's top, found by leaning the up axis as the trunk leans. It is left unscaled
    // because the frame already applies `s`.
    const Vec3 crown = gfx::Euler(0, 0, static_cast<float>(lean)) * gfx::Up * Trunk;
    for (int i = 0; i < 5; ++i) {
        // Each frond's frame nests in the palm's and is undone at the end of its pass, so the yaws
        // of 15, 87, 159, 231 and 303 degrees do not add up.
        const Frame frond(*this, crown, 1, {.yaw = 72.0 * i + 15});
        Ball(M::Leaf, {0.05, -0.012, 0}, {0.055, 0.008, 0.018}, {.roll = -22});
    }
}

void Kit::Posts(M m, Vec3 at, double dx, double dz, double radius, double height) {
    for (double x : {-dx, dx})
        for (double z : {-dz, dz}) Cyl(m, at + Vec3{x, 0, z}, radius, height);
}

void Kit::Tiers(M m, double x, double z, std::initializer_list<Tier> tiers) {
    for (const Tier& tier : tiers) Pyramid(m, {x, tier.y, z}, tier.halfX, tier.halfZ, tier.height);
}

void Kit::Spire(Vec3 at, double radius, double height) {
    Cone(M::Gold, at, radius, height, 8);
}

void Kit::Tricolour(Vec3 at, double width, double stripeHeight) {
    // The first stripe is the lowest, and `i` counts up once for each.
    for (int i = 0; M stripe : {M::Red, M::Leaf, M::Gold})
        Box(stripe, at + Vec3{0, stripeHeight * i++, 0}, {width, stripeHeight, 0.004});
}

void Kit::CoinPiles(M m, double radius, double thickness, std::initializer_list<CoinPile> piles) {
    // Every second coin is shifted by 0.006 in x, so that a pile looks stacked by hand.
    for (const CoinPile& pile : piles)
        for (int coin = 0; coin < pile.coins; ++coin)
            Cyl(m, {pile.x + 0.006 * (coin % 2), G + (thickness + Seam) * coin, pile.z}, radius, thickness);
}

void Kit::Stack(M m, Vec3 at, Vec3 size, double spacing) {
    // Each row is centred on `at`: offsets of -1, 0 and 1 spacings, then -0.5 and 0.5, then 0. The
    // division must stay in floating point, or the middle row would sit at 0 and 1.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
            Box(m, at + Vec3{spacing * (i - (2 - row) / 2.0), (size.y + Seam) * row, 0}, size);
}

void Kit::Chest(double x, double z, const ChestStyle& style) {
    constexpr Turn LeaningBack{.pitch = 18};
    const Vec3 box = style.box;
    const Vec3 lid{box.x, style.lidHeight, style.lidThickness};
    // The top of the back wall, as the front is towards -z.
    const Vec3 hinge{0, box.y, box.z / 2 + 0.005};
    // A strap shares its piece's base, so it stands 0.003 proud on top, in front and behind, which
    // keeps its faces off the wood's.
    const auto strapRound = [&](Vec3 size) { return Vec3{style.strapWidth, size.y + 0.003, size.z + 0.006}; };

    const Frame chest(*this, {x, G, z}, 1);
    Box(M::Wood, {0, 0, 0}, box);
    Box(M::Wood, hinge, lid, LeaningBack);
    for (double dx : {-style.strapOffset, style.strapOffset}) {
        Box(M::Gold, {dx, 0, 0}, strapRound(box));
        Box(M::Gold, hinge + Vec3{dx, 0, 0}, strapRound(lid), LeaningBack);
    }
    Box(M::Gold, {0, box.y / 2 + 0.005, -box.z / 2 - 0.003}, {0.045, 0.04, 0.008});
}

} // namespace quendari::Landmarks
