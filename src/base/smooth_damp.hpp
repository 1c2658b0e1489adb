#pragma once

#include <algorithm>

namespace quendari {

/// One step of a critically damped spring that brings `current` to `target` in about `smoothTime` seconds and never
/// passes it. The caller keeps `velocity` from step to step.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float drift = (velocity + omega * change) * deltaTime;
    const float next = target + (change + drift) * decay;
    const bool passes = (target > current) == (next > target);
    velocity = passes ? 0 : (velocity - omega * drift) * decay;
    return passes ? target : next;
}

} // namespace quendari
