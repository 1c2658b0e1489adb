#pragma once

#include "server/origin.hpp"
#include "server/server_clock.hpp"

#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace quendari::server {

/// One key that an attempt is counted against, with how many addresses' worth it may make.
struct Share {
    std::string key;
    int of = 1;
};

/// What an attempt from `origin` is counted against: its address, and each wider network that holds it with a larger
/// share, so that whoever holds a whole /48 or /24 makes what a few addresses would, not what 65,536 would. `about` is
/// added to every key, to count attempts at one thing apart.
std::vector<Share> SharesOf(const Origin& origin, std::string_view about = {});

/// Lets each key make a burst of attempts, then one in every interval; a key with a share of n makes n times as many in
/// the same time. May be used from any thread.
class Throttle {
public:
    Throttle(const ServerClock& clock, int burst, std::chrono::microseconds interval);

    /// Counts `units` attempts against every share, or refuses with `TooManyRequests` and counts none.
    void Charge(std::span<const Share> shares, int units = 1);
    void Charge(const std::string& key);
    /// Counts `units` attempts against every share, or gives false and counts none.
    bool TryCharge(std::span<const Share> shares, int units = 1);
    bool TryCharge(const std::string& key);
    /// Takes back attempts that turned out to be honest. Charging first keeps parallel guesses within the limit.
    void Refund(std::span<const Share> shares, int units = 1);
    void Refund(const std::string& key);
    /// The attempts that time has not paid off yet.
    int Outstanding(const Share& share) const;
    /// Forgets the keys that have their whole burst again.
    void Prune();

private:
    using Micros = std::chrono::microseconds;

    Micros Cost(const Share& share, int units) const { return _interval * units / share.of; }

    const ServerClock& _clock;
    const int _burst;
    const Micros _interval;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, Micros> _paidOffAt;
};

/// Counts wrong passwords so that strangers who guess a name cannot keep its owner out. Each address, and each network
/// by its share, has a burst of guesses at each name. An address or network that has got a name wrong a few times
/// lately is guessing it, and whoever is guessing a name shares one more, larger, burst for it; an address that is
/// not, such as the owner's own, never waits for that one.
class GuessThrottle {
public:
    /// One attempt at a name, to be refunded when the password was right.
    struct Attempt {
        std::vector<Share> guesser;
        std::string name;
        bool guessing = false;
        bool counted = false;
    };

    explicit GuessThrottle(const ServerClock& clock);

    /// Counts one attempt, or refuses with `TooManyRequests`.
    Attempt Charge(const std::string& name, const Origin& origin);
    void Refund(const Attempt& attempt);
    void Prune();

private:
    Throttle _byGuesser;
    /// Counts the same, over a longer time, only to tell who is guessing.
    Throttle _lately;
    Throttle _byName;
};

} // namespace quendari::server
