#pragma once

#include "art/models/chibi/chibi_kit.hpp"
#include "art/models/chibi/wardrobe.hpp"

/// The shapes of a figure. Each part is built in its own space, about the joint it turns on.
namespace quendari::chibi {

/// Left and right, as seen from the front.
constexpr float Sides[] = {-1, 1};

inline const Vec3 HeadCentre{0, 0.225, 0};

/// A point given from the centre of the head.
inline Vec3 ByHead(double x, double y, double z) {
    return HeadCentre + Vec3{x, y, z};
}

/// A flattened ball that lies on the face.
struct Patch {
    Vec2 at; ///< From the middle of the face.
    Vec2 radii;
    float depth{};
    float sink{}; ///< The share of its depth by which its centre lies under the skin.
};
void Decal(Kit& kit, M slot, const Patch& patch);

[[nodiscard]] Kit BuildBody(const AvatarLook& look);
[[nodiscard]] Kit BuildArm(const AvatarLook& look, float side);
[[nodiscard]] Kit BuildHead(const AvatarLook& look);
void BuildHair(Kit& kit, Hair hair, Hat hat);
void BuildHat(Kit& kit, Hat hat);

} // namespace quendari::chibi
