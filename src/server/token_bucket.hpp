#pragma once

#include "server/server_clock.hpp"

#include <algorithm>
#include <cstdint>

namespace quendari::server {

/// A budget that refills at `rate` units a second up to `capacity`, the largest burst. What is spent may take it below
/// zero, so that a large read or message is never split: the debt is then paid off before anything more may be spent.
class TokenBucket {
public:
    TokenBucket(std::int64_t capacity, std::int64_t rate, Millis now)
        : _capacity(capacity * Milli), _rate(rate), _tokens(_capacity), _last(now) {}

    /// Whether anything may be spent.
    bool Left(Millis now) {
        Refill(now);
        return _tokens > 0;
    }
    void Spend(std::int64_t units, Millis now) {
        Refill(now);
        _tokens -= units * Milli;
    }
    /// Spends `units` if there are that many.
    bool TrySpend(std::int64_t units, Millis now) {
        Refill(now);
        if (_tokens < units * Milli) return false;
        _tokens -= units * Milli;
        return true;
    }

    /// When it will be full again if nothing more is spent.
    Millis FullAt(Millis now) {
        Refill(now);
        return now + Millis(_rate > 0 ? (_capacity - _tokens + _rate - 1) / _rate : 0);
    }

private:
    void Refill(Millis now) {
        if (now <= _last) return;
        _tokens = std::min(_capacity, _tokens + (now - _last).count() * _rate);
        _last = now;
    }

    /// Kept in thousandths, so that a refill after every millisecond adds up exactly.
    static constexpr std::int64_t Milli = 1000;
    std::int64_t _capacity;
    std::int64_t _rate;
    std::int64_t _tokens;
    Millis _last;
};

} // namespace quendari::server
