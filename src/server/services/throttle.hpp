#pragma once

#include "server/server_clock.hpp"

#include <mutex>
#include <string>
#include <unordered_map>

namespace quendari::server {

/// Lets each key make a burst of attempts, then one in every interval. May be used from any thread.
class Throttle {
public:
    Throttle(const ServerClock& clock, int burst, Millis interval);

    /// Counts one attempt, or refuses with `TooManyRequests`.
    void Charge(const std::string& key);
    /// Takes back an attempt that turned out to be honest. Charging first keeps parallel guesses within the limit.
    void Refund(const std::string& key);
    /// Forgets the keys that have their whole burst again.
    void Prune();

private:
    const ServerClock& _clock;
    const int _burst;
    const Millis _interval;
    std::mutex _mutex;
    std::unordered_map<std::string, Millis> _paidOffAt;
};

} // namespace quendari::server
