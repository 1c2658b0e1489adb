/*
 * Models a figure's hair and headgear from balls, cones and cylinders added to a Kit, placed from
 * the centre of the head with the face towards negative z. BuildHair lays a smooth ball over the
 * head and adds the pieces of the chosen style, while BuildHat adds the headgear. The two share no
 * state, so both must be given the same hat: BuildHair leaves out what that hat would hide.
 */
#include "art/models/chibi/chibi_parts.hpp"

namespace quendari::chibi {
namespace {

bool CoversHair(Hat hat) {
    // These hats sit close to the head, so BuildHair drops the fringe, spikes, bun and upper curls
    // beneath them. A new close-fitting hat has to be named here, or those pieces may poke through
    // it.
    return hat == Hat::GaungBaung || hat == Hat::Cap || hat == Hat::Crown;
}

void Fringe(Kit& kit) {
    for (int i = -2; i <= 2; ++i)
        Decal(kit, M::Hair, {{0.05f * i, 0.1f - 0.012f * std::abs(i)}, {0.05, 0.042}, 0.03, 0.3});
}

void Spikes(Kit& kit) {
    for (int i = 0; i <= 6; ++i) {
        // The roll fans the spikes from -55 to 55 degrees, and the pitch alternates between -25
        // and -7 to stagger them. Dividing by 6.f keeps the fraction; whole-number division would
        // give 0 for the first six.
        const Vec3 direction = gfx::Euler(18 * (i % 2) - 25, 0, (i / 6.f - 0.5f) * 110) * gfx::Up;
        kit.Spike(M::Hair, ByHead(0, 0.03, 0.03) + direction * 0.19f, direction, 0.05, 0.11);
    }
}

void Bun(Kit& kit) {
    kit.Ball(M::Hair, ByHead(0, 0.2, 0.1), {0.095, 0.085, 0.095});
    kit.Cyl(M::Gold, ByHead(0, 0.13, 0.075), 0.06, 0.025, {.pitch = -30});
}

void LongHair(Kit& kit) {
    kit.Ball(M::Hair, ByHead(0, -0.11, 0.1), {0.215, 0.25, 0.13});
    for (float s : Sides) kit.Ball(M::Hair, ByHead(s * 0.2, -0.12, 0), {0.055, 0.15, 0.07});
}

void Pigtails(Kit& kit) {
    for (float s : Sides) {
        kit.Ball(M::Hair, ByHead(s * 0.25, -0.06, 0.07), {0.075, 0.1, 0.075});
        kit.Ball(M::Top, ByHead(s * 0.215, 0.02, 0.06), 0.028);
    }
}

/// Spread evenly from the crown down, on a spiral.
void Curls(Kit& kit, bool covered) {
    constexpr int CurlCount = 16;
    constexpr float GoldenAngle = 2.39996f;
    for (int i = 0; i < CurlCount; ++i) {
        // Equal steps in height share out a sphere's surface evenly. They run from 0.9625 for the
        // first curl to -0.1625 for the last, so the square root below stays real.
        const float up = 1 - 1.2f * (i + 0.5f) / CurlCount;
        const Vec2 out = Vec2::FromAngle(GoldenAngle * i) * std::sqrt(1 - up * up);
        const bool onFace = out.y < -0.35f && up < 0.6f;
        // A close hat drops curls 0 to 8: curl 8 lies at 0.3625 and curl 9 at 0.2875.
        const bool underHat = covered && up > 0.3f;
        if (onFace || underHat) continue;
        kit.Ball(M::Hair, ByHead(0.2397 * out.x, 0.03 + 0.2193 * up, 0.03 + 0.2193 * out.y), 0.058);
    }
}

// The hats below are sized to cover the hair cap, which reaches 0.249 from the head's centre to either side and
// upwards: a lower cone or a narrower crown would let the hair show through them.

void GaungBaung(Kit& kit) {
    constexpr Turn Tilt{.pitch = -8};
    kit.Cyl(M::Hat, ByHead(0, 0.07, 0.01), 0.253, 0.085, Tilt);
    kit.Ball(M::Hat, ByHead(0, 0.155, 0.02), {0.225, 0.07, 0.215}, Tilt);
    // The rings lean with the band: 0.0036 forward for each 0.026 up is close to the tangent of 8
    // degrees.
    for (int i = 0; i < 3; ++i) kit.Cyl(M::Trim, ByHead(0, 0.085 + 0.026 * i, 0.008 - 0.0036 * i), 0.256, 0.004, Tilt);
    kit.Ball(M::Hat, ByHead(-0.21, 0.12, -0.03), {0.075, 0.035, 0.045}, {.yaw = 20, .roll = 35});
    kit.Ball(M::Hat, ByHead(-0.27, 0.155, -0.04), {0.05, 0.03, 0.04}, {.yaw = 20, .roll = 50});
}

void Khamauk(Kit& kit) {
    kit.Cone(M::Bamboo, ByHead(0, 0.1, 0.01), 0.34, 0.2);
    kit.Cyl(M::Rim, ByHead(0, 0.095, 0.01), 0.345, 0.012);
    kit.Ball(M::Bamboo, ByHead(0, 0.29, 0.01), 0.025);
}

void Cap(Kit& kit) {
    kit.HiBall(M::Hat, ByHead(0, 0.07, 0.01), {0.255, 0.19, 0.239});
    kit.Ball(M::Hat, ByHead(0, 0.085, -0.2), {0.16, 0.016, 0.12}, {.pitch = 8});
    kit.Ball(M::White, ByHead(0, 0.255, 0.01), {0.022, 0.012, 0.022});
}

void Padauk(Kit& kit) {
    constexpr int Petals = 7;
    kit.Ball(M::Leaf, ByHead(0.225, 0.09, 0.08), {0.045, 0.018, 0.025}, {.roll = -40});
    for (int i = 0; i < Petals; ++i) {
        const float angle = Tau * i / Petals;
        const Vec2 out = Vec2::FromAngle(angle) * 0.035f;
        kit.Ball(M::Flower, ByHead(0.19 + out.x, 0.14 + out.y, 0.05 + 0.01 * std::sin(2 * angle)), 0.026);
    }
    kit.Ball(M::Flower, ByHead(0.19, 0.17, 0.07), 0.03);
}

void Crown(Kit& kit) {
    constexpr int Points = 5;
    kit.Cyl(M::Gold, ByHead(0, 0.145, 0.02), 0.212, 0.06, {.pitch = -10});
    for (int i = 0; i < Points; ++i) {
        const Vec2 out = Vec2::FromAngle(Tau * i / Points - Pi / 2);
        // The first point stands at the front with its base at 0.165. The term in out.y raises
        // those further back, to follow the tilted band.
        const Vec3 base = ByHead(0.18 * out.x, 0.195 + 0.03 * out.y, 0.18 * out.y + 0.01);
        kit.Cone(M::Gold, base, 0.035, 0.08);
        kit.Ball(M::Gem, base + gfx::Up * 0.085f, 0.014);
    }
    kit.Ball(M::Gem, ByHead(0, 0.138, -0.195), {0.024, 0.024, 0.012});
}

} // namespace

void BuildHair(Kit& kit, Hair hair, Hat hat) {
    const bool covered = CoversHair(hat);
    kit.HiBall(M::Hair, ByHead(0, hair == Hair::Bun ? 0.02 : 0.026, 0.024), {0.249, 0.223, 0.231});
    if (hair != Hair::Bun && !covered) Fringe(kit);

    if (hair == Hair::Spiky && !covered) Spikes(kit);
    if (hair == Hair::Bun && !covered) Bun(kit);
    // Long hair and pigtails hang below the brim, so they stay whatever the hat.
    if (hair == Hair::Long) LongHair(kit);
    if (hair == Hair::Pigtails) Pigtails(kit);
    if (hair == Hair::Curly) Curls(kit, covered);
}

void BuildHat(Kit& kit, Hat hat) {
    switch (hat) {
    case Hat::None: return;
    case Hat::GaungBaung: return GaungBaung(kit);
    case Hat::Khamauk: return Khamauk(kit);
    case Hat::Cap: return Cap(kit);
    case Hat::Padauk: return Padauk(kit);
    case Hat::Crown: return Crown(kit);
    }
}

} // namespace quendari::chibi
