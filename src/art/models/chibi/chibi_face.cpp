/*
 * Models the head and draws the face on it. Features are given as flat (x, y) points seen from the
 * front, and Surf carries them onto the curved skin, so eyes, mouth, cheeks and glasses all follow
 * HeadRadii. Stroke draws lines and Decal sets flattened patches; patches that overlap are layered
 * by how deep each is sunk. BuildHead puts these together and adds hair and hat.
 */
#include "art/models/chibi/chibi_parts.hpp"

#include <algorithm>

namespace quendari::chibi {
namespace {

const Vec3 HeadRadii{0.235, 0.215, 0.215};
constexpr float EyeX = 0.078f;
constexpr float EyeY = -0.02f;

/// The point of the head's front that lies behind `at`, from the head's centre.
Vec3 OnFace(Vec2 at) {
    const float x = at.x / HeadRadii.x;
    const float y = at.y / HeadRadii.y;
    // Solves the ellipsoid for depth. The floor of 0.02 keeps the root real at and beyond the
    // outline: the last point of the glasses' side arms, x = 0.233, leaves only about 0.017 and is
    // raised to it.
    return {at.x, at.y, -HeadRadii.z * std::sqrt(std::max(1 - x * x - y * y, 0.02f))};
}

Vec3 Normal(Vec2 at) {
    // Dividing by the squared radii gives the ellipsoid's true normal; the direction from the
    // centre would be slightly off, as the head is wider than it is high.
    return gfx::Normalised(OnFace(at) / (HeadRadii * HeadRadii));
}

Vec3 Surf(Vec2 at, float out) {
    return HeadCentre + OnFace(at) + Normal(at) * out;
}

/// A line with round ends and joints, drawn on the face.
void Stroke(Kit& kit, M slot, float radius, const std::vector<Vec2>& points) {
    const float out = 0.2f * radius;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) kit.Rod(slot, Surf(points[i - 1], out), Surf(points[i], out), radius);
        // A ball at each point rounds the ends and fills the gaps where two rods meet at an angle.
        kit.Ball(slot, Surf(points[i], out), radius);
    }
}

void OpenEye(Kit& kit, float x, float size) {
    Decal(kit, M::Eye, {{x, EyeY}, Vec2{0.03, 0.042} * size, 0.02, 0.4});
    // A sink of 0.05 against the eye's 0.4 puts the centre 0.001 under the skin instead of 0.008,
    // so the highlight shows in front. Its offset is not mirrored, so both eyes catch the light on
    // the same side.
    Decal(kit, M::White, {{x - 0.011f, -0.004}, Vec2{0.011, 0.011} * size, 0.02, 0.05});
    Decal(kit, M::White, {{x + 0.01f, -0.034}, Vec2{0.0055, 0.0055} * size, 0.02, 0.05});
}

void HappyEye(Kit& kit, float x) {
    Stroke(kit, M::Eye, 0.0085, {{x - 0.03f, -0.032}, {x - 0.012f, -0.008}, {x + 0.012f, -0.008}, {x + 0.03f, -0.032}});
}

void Eye(Kit& kit, Face face, float side) {
    const float x = side * EyeX;
    switch (face) {
    case Face::Smile: return OpenEye(kit, x, 1);
    case Face::Joy:
    case Face::Laugh: return HappyEye(kit, x);
    case Face::Wink: return side < 0 ? OpenEye(kit, x, 1) : HappyEye(kit, x);
    case Face::Wow: return OpenEye(kit, x, 1.18);
    case Face::Cool:
        OpenEye(kit, x, 0.9);
        return Stroke(kit, M::Hair, 0.008, {{side * 0.053f, 0.032}, {side * 0.108f, 0.04}});
    }
}

void Mouth(Kit& kit, Face face) {
    switch (face) {
    case Face::Laugh:
        Decal(kit, M::Mouth, {{0, -0.096}, {0.042, 0.03}, 0.02, 0.4});
        return Decal(kit, M::Tongue, {{0, -0.11}, {0.024, 0.012}, 0.02, 0.1});
    case Face::Wow: return Decal(kit, M::Mouth, {{0, -0.096}, {0.018, 0.022}, 0.02, 0.4});
    case Face::Cool: return Stroke(kit, M::Mouth, 0.0075, {{-0.025, -0.092}, {0.01, -0.096}, {0.032, -0.084}});
    default:
        return Stroke(kit, M::Mouth, 0.0075,
                      {{-0.034, -0.082}, {-0.016, -0.098}, {0, -0.102}, {0.016, -0.098}, {0.034, -0.082}});
    }
}

void Cheeks(Kit& kit, Cheek cheek) {
    for (float s : Sides) {
        if (cheek == Cheek::Blush) Decal(kit, M::Blush, {{s * 0.132f, -0.062}, {0.034, 0.02}, 0.014, 0.5});
        if (cheek == Cheek::Thanaka) Decal(kit, M::Thanaka, {{s * 0.13f, -0.05}, {0.046, 0.04}, 0.014, 0.55});
    }
}

void SideArms(Kit& kit, float hingeY) {
    // The arms start at x = 0.128, the outer edge of a glasses ring (0.078 + 0.05), and end just
    // short of the head's half width of 0.235.
    for (float s : Sides)
        Stroke(kit, M::Frame, 0.006,
               {{s * 0.128f, hingeY}, {s * 0.175f, -0.004}, {s * 0.212f, 0}, {s * 0.233f, 0.004}});
}

void Glasses(Kit& kit) {
    constexpr int Steps = 12;
    for (float s : Sides) {
        std::vector<Vec2> ring;
        // The last step repeats the first point, which closes the ring.
        for (int step = 0; step <= Steps; ++step) {
            const Vec2 out = Vec2::FromAngle(Tau * step / Steps);
            ring.push_back({s * EyeX + 0.05f * out.x, EyeY + 0.045f * out.y});
        }
        Stroke(kit, M::Frame, 0.0065, ring);
    }
    SideArms(kit, -0.01);
    Stroke(kit, M::Frame, 0.0065, {{-0.028, -0.01}, {0, -0.002}, {0.028, -0.01}});
}

void Sunglasses(Kit& kit) {
    for (float s : Sides) Decal(kit, M::Lens, {{s * EyeX, EyeY}, {0.056, 0.042}, 0.018, 0.1});
    SideArms(kit, -0.008);
    Stroke(kit, M::Frame, 0.007, {{-0.028, -0.005}, {0, 0}, {0.028, -0.005}});
}

} // namespace

void Decal(Kit& kit, M slot, const Patch& patch) {
    // The centre goes below the skin by a share of the depth, and the thin axis is turned along
    // the normal, so the patch lies flat on the curve.
    kit.Oriented(slot, Surf(patch.at, -patch.depth * patch.sink), gfx::LookRotation(-Normal(patch.at)),
                 {patch.radii.x, patch.radii.y, patch.depth});
}

Kit BuildHead(const AvatarLook& look) {
    const Extra extra = ExtraOf(look);
    Kit kit;
    kit.HiBall(M::Skin, HeadCentre, HeadRadii);
    for (float s : Sides) {
        kit.Ball(M::Skin, ByHead(s * 0.228, -0.02, 0.01), {0.028, 0.042, 0.032});
        // Sunglasses hide the eyes, so none are built under them; the brow of the Cool face is
        // drawn by Eye and goes with them.
        if (extra != Extra::Sunglasses) Eye(kit, FaceOf(look), s);
    }
    Mouth(kit, FaceOf(look));
    Cheeks(kit, CheekOf(look));
    BuildHair(kit, HairOf(look), HatOf(look));
    BuildHat(kit, HatOf(look));
    if (extra == Extra::Glasses) Glasses(kit);
    if (extra == Extra::Sunglasses) Sunglasses(kit);
    return kit;
}

} // namespace quendari::chibi
