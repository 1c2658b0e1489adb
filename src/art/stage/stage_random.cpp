/*
 * Steps a 32-bit linear congruential state, so equal seeds and call orders give equal results.
 */
#include "art/stage/stage_random.hpp"

namespace quendari {

float StageRandom::Range(float low, float high) {
    _state = _state * 1664525u + 1013904223u;
    // The top 24 bits vary best and fit a float exactly.
    return LerpUnclamped(low, high, static_cast<float>(_state >> 8) / (1 << 24));
}

Vec3 StageRandom::InsideDisc() {
    const Vec2 direction = Vec2::FromAngle(Range(0, Tau));
    // The root evens out the area, as a plain share would crowd the centre.
    return Vec3{direction.x, 0, direction.y} * std::sqrt(Range(0, 1));
}

Vec3 StageRandom::InsideBall() {
    const Vec3 direction = Direction();
    return direction * std::cbrt(Range(0, 1));
}

Vec3 StageRandom::Direction() {
    const float height = Range(-1, 1);
    const Vec2 around = Vec2::FromAngle(Range(0, Tau)) * std::sqrt(1 - height * height);
    return {around.x, height, around.y};
}

} // namespace quendari
