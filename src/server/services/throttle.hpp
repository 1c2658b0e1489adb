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
/// The same but for an IPv6 /48's share, which its /56s take by turns instead, as the sockets count a /48's handshakes:
/// for what a home asks of the threads as it plays, which the threads share out by turns, and which a few bad
/// neighbours must not take from the rest of their /48. Each /56 keeps its own share. Not for what is stored, which
/// each /48 bounds as a whole.
std::vector<Share> TurnsOf(const Origin& origin, std::string_view about = {});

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
    /// Counts `units` attempts against every share however many they have made, for a throttle that never refuses and
    /// only tells who made the most.
    void Count(std::span<const Share> shares, int units);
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

/// Counts wrong passwords so that strangers who guess a name cannot keep its owner out of a device he has used. Each
/// address, and each network by its share, has a burst of guesses at each name, and all who try a name share one larger
/// burst for it, however few each of them sends. A device that has signed in to the name before, and so shows a cookie
/// for it, has a few tries of its own in place of those, so that the owner signs in from it however hard the name is
/// guessed elsewhere; once they are spent, it counts as any other.
class GuessThrottle {
public:
    /// One attempt at a name, to be refunded when the password was right.
    struct Attempt {
        std::vector<Share> guesser;
        std::string name;
        std::string device; ///< What was charged in place of the guesser and the name, when not empty.
    };

    explicit GuessThrottle(const ServerClock& clock);

    /// Counts one attempt, or refuses with `TooManyRequests`. `device` names a valid cookie for `name` that came with
    /// it, if one did.
    Attempt Charge(const std::string& name, const Origin& origin, const std::string& device = {});
    void Refund(const Attempt& attempt);
    void Prune();

private:
    Throttle _byGuesser;
    Throttle _byName;
    Throttle _byDevice;
};

} // namespace quendari::server
