#pragma once

#include "server/services/throttle.hpp"

#include <cstdint>
#include <mutex>

namespace quendari::server {

/// MiB that the records, accounts and tokens of all players together may grow by in an hour, unless the host says
/// otherwise.
inline constexpr std::int64_t DefaultStoredMibPerHour = 256;
/// What a new account sets aside for its first save, so that strangers who spend the hour's growth after it was made
/// cannot keep its player from saving.
inline constexpr std::int64_t FirstSaveBytes = 4 << 10;
/// About what the store spends on a row, and on each of its index entries, beside the texts in it: a little more than
/// SQLite takes once its pages are as full as random keys leave them.
inline constexpr std::int64_t RowBytes = 24;

/// Bytes for everybody together: an hour's worth at once, earned back as the hour goes. May be used from any thread.
class HourlyBytes {
public:
    HourlyBytes(const ServerClock& clock, std::int64_t perHour);

    /// Takes `bytes` if they are left.
    bool TryTake(std::int64_t bytes);
    /// Takes `bytes` even when none are left, down to an hour's worth owed.
    void Owe(std::int64_t bytes);
    void GiveBack(std::int64_t bytes);

private:
    void Earn();

    const ServerClock& _clock;
    const double _perHour;
    std::mutex _mutex;
    double _left;
    Millis _at;
};

/// What a charge took, to be given back when what it paid for was not stored.
struct Grown {
    std::int64_t bytes = 0;
    bool own = false; ///< From the player's own allowance, and owed by the hour's growth.
};

/// How much may be stored: for each address and network, and for the whole server in an hour, so that strangers who
/// fill the records of one new guest after another, or make guest after guest, cannot fill the disk. Whatever they do,
/// a player who has an account keeps a small allowance of its own, for saves that add less than a KiB and for new
/// tokens, and a new account its first save of up to 4 KiB. A record saved again at no more than its stored size is
/// never held back. May be used from any thread.
class Growth {
public:
    Growth(const ServerClock& clock, std::int64_t storedMibPerHour);

    /// Counts a new account of `bytes`, with its first save set aside, or refuses with `TooManyRequests`.
    std::int64_t ChargeAccount(std::int64_t bytes);
    void RefundAccount(std::int64_t charged);
    /// Counts `bytes` more stored by `player` for a request from `origin`, or refuses with `TooManyRequests`.
    Grown Charge(const Origin& origin, const std::string& player, std::int64_t bytes);
    /// Takes back what a write that failed was charged.
    void Refund(const Origin& origin, const std::string& player, const Grown& grown);
    void Prune();

private:
    HourlyBytes _all;
    Throttle _byOrigin;
    Throttle _byPlayer;
};

} // namespace quendari::server
