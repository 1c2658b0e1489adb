#pragma once

/// Curves over a progress of 0 to 1, shared by the interface's motions, the scenes and the board effects.
namespace quendari {

constexpr float EaseOutQuad(float k) {
    return 1 - (1 - k) * (1 - k);
}

constexpr float EaseOutCubic(float k) {
    return 1 - (1 - k) * (1 - k) * (1 - k);
}

constexpr float EaseInOut(float k) {
    return k * k * (3 - 2 * k);
}

/// Overshoots to about 1.1 before settling at 1.
constexpr float EaseOutBack(float k) {
    const float u = k - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

/// Lands at 1 and bounces three times, lower each time.
constexpr float EaseOutBounce(float k) {
    const auto bounce = [k](float middle, float lowest) {
        const float u = k - middle / 2.75f;
        return 7.5625f * u * u + lowest;
    };
    if (k < 1 / 2.75f) return bounce(0, 0);
    if (k < 2 / 2.75f) return bounce(1.5f, 0.75f);
    if (k < 2.5f / 2.75f) return bounce(2.25f, 0.9375f);
    return bounce(2.625f, 0.984375f);
}

/// The envelope of a blow: 1 at time `at`, gone `life` seconds later, and 0 outside that span.
constexpr float Impact(float t, float at, float life) {
    const float u = (t - at) / life;
    return u >= 0 && u <= 1 ? (1 - u) * (1 - u) : 0;
}

} // namespace quendari
