#include "server/services/growth.hpp"

#include "server/services/refusal.hpp"

#include <algorithm>
#include <numeric>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds Hour = 1h;
/// Eighths of the hour's growth: whoever comes first shares a quarter of it, new accounts alone have half, rooms and
/// games an eighth first, and additions of less than a KiB an eighth.
constexpr std::int64_t SharedEighths = 2;
constexpr std::int64_t AccountsEighths = 4;
constexpr std::int64_t RoomsEighths = 1;
constexpr std::int64_t AllowanceEighths = 1;
static_assert(SharedEighths + AccountsEighths + RoomsEighths + AllowanceEighths == 8);
/// One address may fill every record of one player at once, and again each hour.
constexpr int BytesPerAddress = 1 << 20;
/// Once the shared growth or an address's share of it is spent, each address may still add this at once, and as much
/// again every five minutes, in additions of less than this; its networks by their shares. Enough for saves that add
/// a few bytes, never for a stranger's hundreds of guests to fill the disk.
constexpr int AllowanceBytes = 1 << 10;
constexpr std::chrono::microseconds AllowanceInterval = 5min;
/// An address that took some of the allowance, or of the rooms' part, lately may take more only while this many times
/// what it took is left for the others, so that those who take the most are refused first, and one who has taken none
/// may take the rest.
constexpr std::int64_t LeftForOthers = 8;
/// What each address took of the rooms' part is remembered as the allowance is, a KiB for five minutes, but never
/// refuses: it only tells who took most.
constexpr int RoomsRemembered = 1 << 20;
/// Each address and each player may write 2 MiB at once, every record of a player twice over, and 1 MiB a minute
/// after that; a network by its share. An honest player writes a few KB after each move.
constexpr int WrittenBurst = 2 << 20;
constexpr std::chrono::microseconds WrittenInterval = std::chrono::microseconds(1min) / (1 << 20);

int Units(std::int64_t bytes) {
    return static_cast<int>(std::min<std::int64_t>(bytes, BytesPerAddress + 1));
}

/// Bytes that `shares` took of what `throttle` counts lately, as the busiest of them counts them for one address.
std::int64_t Taken(const Throttle& throttle, std::span<const Share> shares) {
    return std::transform_reduce(
        shares.begin(), shares.end(), std::int64_t{0}, [](std::int64_t a, std::int64_t b) { return std::max(a, b); },
        [&](const Share& share) { return throttle.Outstanding(share) / share.of; });
}

} // namespace

HourlyBytes::HourlyBytes(const ServerClock& clock, std::int64_t perHour)
    : _clock(clock), _perHour(static_cast<double>(perHour)), _left(_perHour), _at(clock.Steady()) {}

bool HourlyBytes::TryTake(std::int64_t bytes, std::int64_t leaving) {
    const std::scoped_lock lock(_mutex);
    Earn();
    if (static_cast<double>(bytes + leaving) > _left) return false;
    _left -= static_cast<double>(bytes);
    return true;
}

void HourlyBytes::GiveBack(std::int64_t bytes) {
    const std::scoped_lock lock(_mutex);
    _left = std::min(_left + static_cast<double>(bytes), _perHour);
}

void HourlyBytes::Earn() {
    const Millis now = _clock.Steady();
    const std::chrono::duration<double> passed = now - _at;
    _at = now;
    _left = std::min(_left + _perHour * (passed / Hour), _perHour);
}

Growth::Growth(const ServerClock& clock, std::int64_t storedMibPerHour)
    : _shared(clock, (storedMibPerHour << 20) * SharedEighths / 8),
      _accounts(clock, (storedMibPerHour << 20) * AccountsEighths / 8),
      _rooms(clock, (storedMibPerHour << 20) * RoomsEighths / 8),
      _allowance(clock, (storedMibPerHour << 20) * AllowanceEighths / 8),
      _byOrigin(clock, BytesPerAddress, Hour / BytesPerAddress),
      _allowanceByOrigin(clock, AllowanceBytes, AllowanceInterval / AllowanceBytes),
      _roomsByOrigin(clock, RoomsRemembered, AllowanceInterval / AllowanceBytes),
      _written(clock, WrittenBurst, WrittenInterval) {}

Grown Growth::ChargeAccount(std::int64_t bytes) {
    const std::int64_t charged = bytes + FirstSaveBytes;
    if (_shared.TryTake(charged)) return {charged, Pool::Shared};
    Require(_accounts.TryTake(charged), wire::Fault::TooManyRequests);
    return {charged, Pool::Accounts};
}

void Growth::RefundAccount(const Grown& grown) {
    if (grown.pool == Pool::Shared) _shared.GiveBack(grown.bytes);
    if (grown.pool == Pool::Accounts) _accounts.GiveBack(grown.bytes);
}

Grown Growth::Charge(const Origin& origin, std::int64_t bytes, Stored stored) {
    if (bytes <= 0) return {};
    const std::vector<Share> shares = SharesOf(origin);
    const int units = Units(bytes);
    if (stored == Stored::Rooms) {
        const std::int64_t taken = Taken(_roomsByOrigin, shares);
        if (_rooms.TryTake(bytes, taken * LeftForOthers)) {
            _roomsByOrigin.Count(shares, units);
            return {bytes, Pool::Rooms};
        }
    }
    if (_byOrigin.TryCharge(shares, units)) {
        if (_shared.TryTake(bytes)) return {bytes, Pool::Shared};
        _byOrigin.Refund(shares, units);
    }
    // Whoever spent the shared growth, each network still has a little of its own.
    Require(bytes < AllowanceBytes, wire::Fault::TooManyRequests);
    const std::int64_t taken = Taken(_allowanceByOrigin, shares);
    Require(_allowanceByOrigin.TryCharge(shares, units), wire::Fault::TooManyRequests);
    if (!_allowance.TryTake(bytes, taken * LeftForOthers)) {
        _allowanceByOrigin.Refund(shares, units);
        throw Refusal{wire::Fault::TooManyRequests};
    }
    return {bytes, Pool::Allowance};
}

void Growth::Refund(const Origin& origin, const Grown& grown) {
    const std::vector<Share> shares = SharesOf(origin);
    if (grown.pool == Pool::Shared) {
        _byOrigin.Refund(shares, Units(grown.bytes));
        _shared.GiveBack(grown.bytes);
    } else if (grown.pool == Pool::Rooms) {
        _roomsByOrigin.Refund(shares, Units(grown.bytes));
        _rooms.GiveBack(grown.bytes);
    } else if (grown.pool == Pool::Allowance) {
        _allowanceByOrigin.Refund(shares, Units(grown.bytes));
        _allowance.GiveBack(grown.bytes);
    }
}

void Growth::ChargeWritten(const Origin& origin, const std::string& player, std::int64_t bytes) {
    std::vector<Share> shares = SharesOf(origin);
    // An address or a prefix has a dot or a colon, an id neither.
    shares.push_back({player});
    _written.Charge(shares, static_cast<int>(std::min<std::int64_t>(bytes, WrittenBurst)));
}

void Growth::Prune() {
    _byOrigin.Prune();
    _allowanceByOrigin.Prune();
    _roomsByOrigin.Prune();
    _written.Prune();
}

void GrowthCharge::Add(std::int64_t bytes) {
    const Grown grown = _growth.Charge(_origin, bytes, _stored);
    if (grown.bytes > 0) _grown.push_back(grown);
}

void GrowthCharge::Replace(std::int64_t bytes) {
    const std::int64_t charged = std::transform_reduce(_grown.begin(), _grown.end(), std::int64_t{0}, std::plus<>(),
                                                       [](const Grown& grown) { return grown.bytes; });
    if (charged == std::max<std::int64_t>(bytes, 0)) return;
    Release();
    Add(bytes);
}

void GrowthCharge::Release() {
    for (const Grown& grown : _grown) _growth.Refund(_origin, grown);
    _grown.clear();
}

} // namespace quendari::server
