#pragma once

#include <cmath>
#include <numbers>

namespace quendari {

/// exp(-decay t) sin(2 pi hz t + phase), sample by sample. Each follows from the two before it, which is some ten times
/// quicker than asking for the sine and the exponential.
class DampedSine {
public:
    DampedSine(double hz, double decay, double rate, double phase = 0) : _now(std::sin(phase)) {
        const double turn = 2 * std::numbers::pi * hz / rate;
        const double shrink = std::exp(-decay / rate);
        _nearWeight = 2 * shrink * std::cos(turn);
        _farWeight = shrink * shrink;
        _next = shrink * std::sin(phase + turn);
    }

    double Next() {
        const double value = _now;
        _now = _next;
        _next = _nearWeight * _now - _farWeight * value;
        return value;
    }

private:
    double _nearWeight;
    double _farWeight;
    double _now;
    double _next;
};

} // namespace quendari
