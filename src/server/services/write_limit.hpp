#pragma once

#include "server/services/throttle.hpp"

#include <cstdint>
#include <string>

namespace quendari::server {

/// How much each player, address and network may write, whether or not it makes the store larger: a row written again
/// leaves its old version behind until the database reclaims it, so that strangers who write the same records over
/// and over could fill the disk as surely as with new ones. May be used from any thread.
class WriteLimit {
public:
    explicit WriteLimit(const ServerClock& clock);

    /// Counts `bytes` written by `player` for a request from `origin`, or refuses with `TooManyRequests` beyond what
    /// the player, its address or its network may write in a minute.
    void Charge(const Origin& origin, const std::string& player, std::int64_t bytes);
    void Prune() { _written.Prune(); }

private:
    Throttle _written;
};

} // namespace quendari::server
