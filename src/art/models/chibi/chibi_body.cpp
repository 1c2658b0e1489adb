/*
 * Models the body and the arms out of simple solids, each put into the material slot that colours
 * it. BuildBody stacks the stand, the lower garment, the torso and the details of the top, and
 * adds the bag last if the look has one. The Torso profile is both the mesh's outline and the
 * surface that Drape lays cords on, so a change to it moves the cords too. Arms are modelled
 * apart, round their own shoulder, so that the figure can swing them.
 */
#include "art/models/chibi/chibi_parts.hpp"

namespace quendari::chibi {
namespace {

// Each point is (radius, height). Heights must rise, because TorsoRadius takes the first segment
// whose upper end reaches the height asked for.
constexpr StageKit::ProfilePoint Torso[] = {{0.132, 0.27}, {0.14, 0.31}, {0.134, 0.38},
                                            {0.124, 0.44}, {0.1, 0.49},  {0.05, 0.515}};
/// By top.
constexpr float SleeveLengths[] = {0.07f, 0.15f, 0.11f, 0.15f, 0.07f};
constexpr float ArmLength = 0.17f;

// Interpolates within one segment: a height of 0.345 is halfway between 0.31 and 0.38, which gives
// a radius of 0.137. Above the last point the last radius holds.
float TorsoRadius(float height) {
    for (int i = 1; i < Count(Torso); ++i) {
        const auto& below = Torso[i - 1];
        const auto& above = Torso[i];
        if (height <= above.height) {
            const float t = InverseLerp(static_cast<float>(below.height), static_cast<float>(above.height), height);
            return Lerp(static_cast<float>(below.radius), static_cast<float>(above.radius), t);
        }
    }
    return Torso[Count(Torso) - 1].radius;
}

/// Just off the cloth, `degrees` round from the front towards +x.
Vec3 OnTorso(float degrees, float height) {
    // The first component runs to the front, which is -z: 0 degrees gives (0, height, -radius) and
    // 90 gives (radius, height, 0).
    const Vec2 out = Vec2::FromAngle(Radians(degrees)) * (TorsoRadius(height) + 0.003f);
    return {out.y, height, -out.x};
}

/// A cord that lies on the torso. Each end is (degrees round, height).
void Drape(Kit& kit, M slot, Vec2 from, Vec2 to, int steps, float radius) {
    const auto point = [&](int step) {
        const float share = static_cast<float>(step) / steps;
        return OnTorso(Lerp(from.x, to.x, share), Lerp(from.y, to.y, share));
    };
    // The rods are straight and cut the curve between their ends, so a long cord needs more steps.
    // The bag's front strap turns 150 degrees in 8 steps, under 19 degrees each.
    for (int step = 0; step < steps; ++step) kit.Rod(slot, point(step), point(step + 1), radius);
}

void Stand(Kit& kit) {
    kit.Cyl(M::Rim, {0, 0, 0}, 0.255, 0.02);
    kit.Cyl(M::Base, {0, 0.012, 0}, 0.24, 0.033);
    for (float s : Sides) kit.Ball(M::Shoe, {s * 0.062, 0.067, -0.018}, {0.05, 0.028, 0.068});
}

void Legs(Kit& kit, M slot, float radius) {
    // The upper ends, at height 0.25, are hidden in the garment, since the lowest hem of those
    // worn over legs is at 0.16 and the highest at 0.2.
    for (float s : Sides) kit.Rod(slot, {s * 0.06, 0.075, 0}, {s * 0.066, 0.25, 0}, radius);
}

void TorsoAndNeck(Kit& kit) {
    // The added points on the axis close the solid at the bottom and the top.
    StageKit::Profile outline{{0, 0.27}};
    for (const auto& point : Torso) outline.push_back(point);
    outline.push_back({0, 0.52});
    kit.Lathe(M::Top, outline);
    kit.Cyl(M::Skin, {0, 0.49, 0}, 0.045, 0.06);
}

void Longyi(Kit& kit) {
    kit.Lathe(M::Bottom,
              {{0, 0.095}, {0.128, 0.095}, {0.132, 0.115}, {0.126, 0.16}, {0.128, 0.26}, {0.132, 0.31}, {0, 0.31}});
    kit.Ball(M::Bottom, {0, 0.285, -0.128}, {0.036, 0.03, 0.026});
    kit.Rod(M::Bottom, {0, 0.27, -0.13}, {0.008, 0.2, -0.132}, 0.012);
}

void Htamein(Kit& kit) {
    kit.Lathe(M::Bottom,
              {{0, 0.057}, {0.13, 0.057}, {0.134, 0.075}, {0.122, 0.14}, {0.122, 0.25}, {0.13, 0.31}, {0, 0.31}});
    kit.Rod(M::Trim, {0.1, 0.3, -0.08}, {0.09, 0.075, -0.1}, 0.006);
}

void Trousers(Kit& kit) {
    Legs(kit, M::Bottom, 0.052);
    kit.Lathe(M::Bottom, {{0, 0.2}, {0.118, 0.2}, {0.128, 0.26}, {0.132, 0.31}, {0, 0.31}});
    // Round like the waist it goes round: a square belt would stand out at its corners.
    kit.Cyl(M::Shoe, {0, 0.295, 0}, 0.144, 0.018);
}

void Shorts(Kit& kit) {
    Legs(kit, M::Skin, 0.04);
    kit.Lathe(M::Bottom, {{0, 0.18}, {0.13, 0.18}, {0.13, 0.26}, {0.132, 0.31}, {0, 0.31}});
}

void Skirt(Kit& kit) {
    Legs(kit, M::Skin, 0.04);
    kit.Lathe(M::Bottom, {{0, 0.16}, {0.18, 0.16}, {0.18, 0.175}, {0.15, 0.24}, {0.128, 0.31}, {0, 0.31}});
}

// Each garment ends at height 0.31 with a radius of at most 0.132. The torso is 0.14 wide there
// and starts lower, at 0.27, so it covers the waist edge.
void LowerGarment(Kit& kit, Bottom bottom) {
    switch (bottom) {
    case Bottom::Longyi: return Longyi(kit);
    case Bottom::Htamein: return Htamein(kit);
    case Bottom::Trousers: return Trousers(kit);
    case Bottom::Shorts: return Shorts(kit);
    case Bottom::Skirt: return Skirt(kit);
    }
}

void Taikpon(Kit& kit) {
    kit.Lathe(M::Top, {{0, 0.25}, {0.148, 0.25}, {0.152, 0.27}, {0.144, 0.31}, {0, 0.31}});
    // Leaning back with the chest, so that the buttons lie on it.
    kit.Box(M::Shirt, {0, 0.26, -0.128}, {0.05, 0.24, 0.03}, {.pitch = 6});
    // The buttons recede by 0.0045 for every 0.05 of height, a slope of about 5 degrees that
    // nearly matches the panel's 6.
    for (int i = 0; i < 4; ++i) kit.Ball(M::Gold, {0, 0.29 + 0.05 * i, -0.142 + 0.0045 * i}, {0.011, 0.011, 0.008});
    kit.Cyl(M::Shirt, {0, 0.48, 0}, 0.058, 0.03);
}

void Yinfon(Kit& kit) {
    kit.Lathe(M::Trim, {{0, 0.262}, {0.14, 0.262}, {0.143, 0.278}, {0, 0.278}});
    Drape(kit, M::Trim, {-6, 0.475}, {60, 0.295}, 6, 0.0055);
    kit.Cyl(M::Trim, {0, 0.485, 0}, 0.056, 0.018);
}

void Hoodie(Kit& kit) {
    kit.Ball(M::Top, {0, 0.49, 0.075}, {0.12, 0.07, 0.085});
    kit.Box(M::Shade, {0, 0.3, -0.126}, {0.15, 0.07, 0.03}, {.pitch = -4});
    for (float s : Sides) Drape(kit, M::Shirt, {s * 15, 0.49}, {s * 14, 0.41}, 2, 0.006);
}

void Jersey(Kit& kit) {
    // The torso's radius is about 0.134 at this height, so the band stands just proud of the
    // cloth.
    kit.Lathe(M::Shirt, {{0, 0.37}, {0.136, 0.37}, {0.136, 0.395}, {0, 0.395}});
    kit.Cyl(M::Shirt, {0, 0.482, 0}, 0.057, 0.02);
}

void TopDetails(Kit& kit, Top top) {
    switch (top) {
    case Top::TShirt: return;
    case Top::Taikpon: return Taikpon(kit);
    case Top::Yinfon: return Yinfon(kit);
    case Top::Hoodie: return Hoodie(kit);
    case Top::Jersey: return Jersey(kit);
    }
}

void ShanBag(Kit& kit) {
    kit.Box(M::Bag, {0.15, 0.21, -0.03}, {0.1, 0.11, 0.04}, {.roll = 6});
    Drape(kit, M::Bag, {75, 0.31}, {-75, 0.505}, 8, 0.012);
    // The angle runs on to -270 so that the strap passes round the back, through -180. The equal
    // angle 90 would send it across the chest a second time.
    Drape(kit, M::Bag, {-75, 0.505}, {-270, 0.31}, 10, 0.012);
}

} // namespace

Kit BuildBody(const AvatarLook& look) {
    Kit kit;
    Stand(kit);
    LowerGarment(kit, BottomOf(look));
    TorsoAndNeck(kit);
    TopDetails(kit, TopOf(look));
    if (ExtraOf(look) == Extra::ShanBag) ShanBag(kit);
    return kit;
}

Kit BuildArm(const AvatarLook& look, float side) {
    const Top top = TopOf(look);
    const Vec3 wrist{side * 0.018, -ArmLength, 0};
    // The sleeve ends on the line from shoulder to wrist. A length of 0.07 out of 0.17 puts it
    // about 41% of the way down. The table is indexed by the enum's value, so the two must keep
    // the same order.
    const Vec3 sleeveEnd = wrist * (SleeveLengths[static_cast<int>(top)] / ArmLength);

    Kit kit;
    kit.Ball(M::Top, {0, -0.005, 0}, 0.046);
    kit.Rod(M::Top, Vec3{0}, sleeveEnd, 0.042);
    if (top == Top::Taikpon || top == Top::Jersey) {
        const M cuff = top == Top::Jersey ? M::Shirt : M::Top;
        // The cuff starts a little inside the sleeve and is 0.002 thicker, so it wraps the end
        // instead of sharing its surface.
        kit.Rod(cuff, sleeveEnd * 0.92f, sleeveEnd + gfx::Normalised(wrist) * 0.012f, 0.044);
    }
    kit.Rod(M::Skin, sleeveEnd, wrist, 0.032);
    kit.Ball(M::Skin, {wrist.x, -0.182, 0}, {0.04, 0.042, 0.04});
    return kit;
}

} // namespace quendari::chibi
