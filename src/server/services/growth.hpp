#pragma once

#include "server/services/throttle.hpp"

#include <cstdint>

namespace quendari::server {

/// MiB that the records of all players together may grow by in an hour, unless the host says otherwise.
inline constexpr std::int64_t DefaultStoredMibPerHour = 256;

/// How much the records may grow: for each address and network, and for the whole server in an hour, so that
/// strangers who fill the records of one new guest after another cannot fill the disk. A record saved again at no
/// more than its stored size is never held back. May be used from any thread.
class Growth {
public:
    Growth(const ServerClock& clock, std::int64_t storedMibPerHour);

    /// Counts `bytes` more stored for a request from `origin`, or refuses with `TooManyRequests`.
    void Charge(const Origin& origin, std::int64_t bytes);
    /// Takes back what a save that failed was charged.
    void Refund(const Origin& origin, std::int64_t bytes);
    void Prune();

private:
    Throttle _byOrigin;
    Throttle _all;
};

} // namespace quendari::server
