#pragma once

#include "base/clock.hpp"
#include "base/maths.hpp"

#include <algorithm>
#include <utility>

namespace quendari {

/// When to draw a board on which nothing moves but breathing figures and a slow pulse. Those need few frames, and a
/// device that takes long over a frame gets fewer still, so that it spends most of a player's turn asleep.
class IdleBeat {
public:
    static constexpr double Shortest = 1.0 / 15;
    static constexpr double Longest = 3;
    /// The share of the time that idle frames may take, not counting one wait for the display in each.
    static constexpr double Duty = 0.1;
    static constexpr double DisplayWait = 1.0 / 60;

    /// A frame was drawn after the update at `now`.
    void Drew(double now) {
        _drawnAt = now;
        _timing = true;
    }

    /// Call in every update. The one that follows a drawn frame is asked for at once, and so tells what it cost.
    void Update(double now) {
        if (!std::exchange(_timing, false)) return;
        // It grows by steps, so that one stumble does not make the figures hold their breath.
        _interval = Clamp((now - _drawnAt - DisplayWait) / Duty, Shortest, std::min(3 * _interval, Longest));
    }

    [[nodiscard]] bool IsDue(double now) const { return now - _drawnAt >= _interval - 0.001; }
    [[nodiscard]] double SecondsUntilWake(double now) const {
        return _timing ? 0 : std::max(_drawnAt + _interval - now, 0.0);
    }

private:
    double _drawnAt = -Never;
    double _interval = Shortest;
    bool _timing = false;
};

} // namespace quendari
