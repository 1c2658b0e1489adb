#pragma once

#include "base/clock.hpp"
#include "base/colour.hpp"
#include "engine/gfx/scene/space.hpp"

/// What the things on the 3D board move by. Most of them are functions of the time since something happened.
namespace quendari::Stage {

/// The moment at which something happened, if it has.
class Moment {
public:
    Moment() = default;
    explicit Moment(double time) : _time(time) {}

    [[nodiscard]] bool Happened() const { return _time != -Never; }
    /// Negative before the moment, and infinite when there has been none.
    [[nodiscard]] float Since(const Clock& clock) const { return static_cast<float>(clock.Now() - _time); }

private:
    double _time = -Never;
};

/// A throw's height as `progress` goes from 0 to 1: a parabola that reaches `top` halfway.
constexpr float ArcHeight(float top, float progress) {
    return 4 * top * progress * (1 - progress);
}

/// The slow beat, from 0.44 to 1, of what marks the player whose turn it is.
inline float TurnPulse(const Clock& clock) {
    return 0.72f + 0.28f * static_cast<float>(std::sin(3.2 * clock.Now()));
}

/// `colour` as bright as that beat makes it, which at its height is `glow` times as bright.
constexpr Colour Glowing(Colour colour, float pulse, float glow) {
    return colour.Shaded(Lerp(1, glow, pulse));
}

inline Quat Yaw(float degrees) {
    return gfx::AngleAxis(degrees, gfx::Up);
}

} // namespace quendari::Stage
