#pragma once

#include "server/services/throttle.hpp"

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace quendari::server {

/// MiB that the records, accounts, tokens, rooms and games of all players together may grow by in an hour, unless the
/// host says otherwise.
inline constexpr std::int64_t DefaultStoredMibPerHour = 256;
/// What a new account sets aside for its first save, so that strangers who spend the hour's growth after it was made
/// cannot keep its player from saving.
inline constexpr std::int64_t FirstSaveBytes = 4 << 10;
/// About what the store spends on a row, and on each of its index entries, beside the texts in it: a little more than
/// SQLite takes once its pages are as full as random keys leave them.
inline constexpr std::int64_t RowBytes = 24;
/// The hexadecimal digits of an id, and of a secret's hash.
inline constexpr std::int64_t IdBytes = 32;
inline constexpr std::int64_t HashBytes = 64;

/// Bytes that one part of the store may grow by: an hour's worth at once, earned back as the hour goes, and never
/// more. May be used from any thread.
class HourlyBytes {
public:
    HourlyBytes(const ServerClock& clock, std::int64_t perHour);

    /// Takes `bytes` if that leaves at least `leaving`.
    bool TryTake(std::int64_t bytes, std::int64_t leaving = 0);
    void GiveBack(std::int64_t bytes);

private:
    void Earn();

    const ServerClock& _clock;
    const double _perHour;
    std::mutex _mutex;
    double _left;
    Millis _at;
};

/// The parts of the hour's growth, which a charge is paid from.
enum class Part : std::uint8_t { Shared, Accounts, Rooms, Allowance, None };

/// What is stored: rooms, their members, games and seats have a part of the hour of their own, so that strangers who
/// spend the rest on records cannot keep players from starting games.
enum class Stored : std::uint8_t { Records, Rooms };

/// What a charge took, to be given back when what it paid for was not stored.
struct Grown {
    std::int64_t bytes = 0;
    Part part = Part::None;
};

/// How much may be stored: for each address and network, and for the whole server in an hour, so that strangers who
/// fill the records of one new guest after another, make guest after guest or open room after room cannot fill the
/// disk. Whatever all of them together do, this server's store grows by no more than the host's figure an hour. That
/// figure is shared in parts: a quarter by whoever comes first, within each address's and network's share; half for
/// new accounts alone, so that saves cannot keep newcomers out; an eighth for rooms and games first; and an eighth for
/// additions of less than a KiB, which each network may draw on a little at a time, so that a player who has saved
/// before keeps saving its small changes. Of the last two, whoever took most lately is refused first. May be used from
/// any thread.
class Growth {
public:
    Growth(const ServerClock& clock, std::int64_t storedMibPerHour);

    /// Counts a new account of `bytes`, with its first save set aside, or refuses with `TooManyRequests`.
    Grown ChargeAccount(std::int64_t bytes);
    void RefundAccount(const Grown& grown);
    /// Counts `bytes` more stored for a request from `origin`, or refuses with `TooManyRequests`.
    Grown Charge(const Origin& origin, std::int64_t bytes, Stored stored = Stored::Records);
    /// Takes back what a write that failed was charged.
    void Refund(const Origin& origin, const Grown& grown);
    void Prune();

private:
    /// One part: the bytes it has left, and what each address and network took of it lately.
    class Reserve {
    public:
        Reserve(const ServerClock& clock, Part part, std::int64_t perHour);

        bool TryTake(std::span<const Share> shares, std::int64_t bytes);
        void GiveBack(std::span<const Share> shares, std::int64_t bytes);
        void Prune() { _taken.Prune(); }

    private:
        const Part _part;
        HourlyBytes _left;
        Throttle _taken;
    };

    Grown Take(std::span<const Part> order, std::span<const Share> shares, std::int64_t bytes);
    void GiveBack(std::span<const Share> shares, const Grown& grown);

    /// In the order of `Part`.
    std::array<Reserve, 4> _reserves;
};

/// Growth charged for one write, and given back unless the write is kept: whatever fails on the way, the charge cannot
/// outlive it.
class GrowthCharge {
public:
    GrowthCharge(Growth& growth, const Origin& origin, Stored stored = Stored::Records)
        : _growth(growth), _origin(origin), _stored(stored) {}
    GrowthCharge(const GrowthCharge&) = delete;
    GrowthCharge& operator=(const GrowthCharge&) = delete;
    ~GrowthCharge() { Release(); }

    /// Charges `bytes` more, or refuses with `TooManyRequests`.
    void Add(std::int64_t bytes);
    /// Gives back what was charged and charges `bytes` instead, unless that is what was charged.
    void Replace(std::int64_t bytes);
    /// What is charged stays charged.
    void Keep() { _grown.clear(); }

private:
    void Release();

    Growth& _growth;
    const Origin& _origin;
    const Stored _stored;
    std::vector<Grown> _grown;
};

} // namespace quendari::server
