#pragma once

#include <limits>

namespace quendari {

/// The time until something that is not going to happen by itself.
constexpr double Never = std::numeric_limits<double>::infinity();

/// Seconds from an arbitrary start. Never goes back.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

/// The machine's monotonic clock. Safe to read from any thread.
class SteadyClock final : public Clock {
public:
    double Now() const override;
};

/// Moves only when told to.
class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0;
};

} // namespace quendari
