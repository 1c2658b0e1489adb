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
    /// Counts one attempt, or gives false.
    bool TryCharge(const std::string& key);
    /// Takes back an attempt that turned out to be honest. Charging first keeps parallel guesses within the limit.
    void Refund(const std::string& key);
    /// The attempts that time has not paid off yet.
    int Outstanding(const std::string& key) const;
    /// Forgets the keys that have their whole burst again.
    void Prune();

private:
    const ServerClock& _clock;
    const int _burst;
    const Millis _interval;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, Millis> _paidOffAt;
};

/// Counts wrong passwords so that strangers who guess a name cannot keep its owner out. Each address has a burst of
/// guesses at each name. An address that has got a name wrong a few times lately is guessing it, and whoever is
/// guessing a name shares one more, larger, burst for it; an address that is not, such as the owner's own, never waits
/// for that one.
class GuessThrottle {
public:
    /// One attempt at a name, to be refunded when the password was right.
    struct Attempt {
        std::string guesser;
        std::string name;
        bool guessing = false;
        bool counted = false;
    };

    explicit GuessThrottle(const ServerClock& clock);

    /// Counts one attempt, or refuses with `TooManyRequests`.
    Attempt Charge(const std::string& name, const std::string& address);
    void Refund(const Attempt& attempt);
    void Prune();

private:
    Throttle _byGuesser;
    /// Counts the same, over a longer time, only to tell who is guessing.
    Throttle _lately;
    Throttle _byName;
};

} // namespace quendari::server
