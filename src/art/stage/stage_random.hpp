#pragma once

#include "base/geometry.hpp"
#include "engine/gfx/scene/space.hpp"

#include <cstdint>

namespace quendari {

/// Varies how throws and bursts look. Never the game's generator: showing a roll must not change the next one.
class StageRandom {
public:
    explicit StageRandom(std::uint32_t seed = 1) : _state(seed) {}

    float Range(float low, float high);
    /// 1 or -1.
    float Sign() { return Range(0, 1) < 0.5f ? -1.f : 1.f; }
    /// A level point within 1 of the origin.
    Vec3 InsideDisc();
    Vec3 InsideBall();
    Vec3 Direction();

private:
    std::uint32_t _state;
};

} // namespace quendari
