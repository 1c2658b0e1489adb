#pragma once

#include "core/player/avatar_look.hpp"
#include "engine/gfx/scene/material.hpp"

namespace quendari::chibi {

/// The material slots of a figure.
enum class M {
    Base,
    Rim,
    Skin,
    Hair,
    Top,
    Trim,
    Shirt,
    Bottom,
    Shoe,
    Eye,
    White,
    Mouth,
    Tongue,
    Blush,
    Thanaka,
    Hat,
    Gold,
    Bamboo,
    Flower,
    Leaf,
    Bag,
    Frame,
    Lens,
    Gem,
    Shade
};
constexpr int MatCount = static_cast<int>(M::Shade) + 1;

using MaterialSet = std::array<gfx::Material, MatCount>;

[[nodiscard]] MaterialSet Materials(const AvatarLook& look, Colour seat);
/// Gold on a light top, a paler shade of its own on a dark one.
[[nodiscard]] Colour TrimFor(Colour top);

} // namespace quendari::chibi
