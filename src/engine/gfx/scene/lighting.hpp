#pragma once

#include "base/colour.hpp"
#include "engine/gfx/scene/space.hpp"

#include <array>
#include <optional>

namespace quendari::gfx {

/// Shines along its own +z. It is off while its intensity is 0.
struct DirectionalLight {
    Quat rotation{1, 0, 0, 0};
    Colour colour = Colour::White;
    float intensity = 0;
};

/// The light that comes from above, from all round and from below.
struct Ambient {
    Colour sky;
    Colour equator;
    Colour ground;
};

/// The soft shadows of the first light. They cover a fixed ball of the world, so they never swim as the camera moves.
struct Shadows {
    Vec3 centre{0};
    float radius = 1;
    int resolution = 2048;
    float strength = 1;     ///< The share of the light that a shadow takes away.
    bool unchanged = false; ///< No caster has moved since the renderer's last picture, whose shadows serve again.
};

/// However bright it is, level ground in full light shows no more than its own colour.
struct Lighting {
    static constexpr int MaxLights = 3;

    std::array<DirectionalLight, MaxLights> lights{};
    Ambient ambient{};
    std::optional<Shadows> shadows;
};

} // namespace quendari::gfx
