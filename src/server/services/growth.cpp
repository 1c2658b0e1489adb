#include "server/services/growth.hpp"

#include "server/services/refusal.hpp"

#include <algorithm>
#include <numeric>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds Hour = 1h;
/// An address that took some of a part that leaves for others may take more of it only while this many times what it
/// took lately is left, so that those who take the most are refused first, and one who has taken none may take the
/// rest.
constexpr std::int64_t LeftForOthers = 8;
/// One address may fill every record of one player at once, and again each hour.
constexpr int BytesPerAddress = 1 << 20;
/// Once the shared growth or an address's share of it is spent, each address may still add this at once, and as much
/// again every five minutes, in additions of less than this; its networks by their shares. Enough for saves that add
/// a few bytes, never for a stranger's hundreds of guests to fill the disk.
constexpr int AllowanceBytes = 1 << 10;
constexpr std::chrono::microseconds AllowanceInterval = 5min;

/// How what each address and network took of a part lately counts.
enum class ByNetwork : std::uint8_t {
    None,    ///< Not at all: the part's charges come from no address.
    Refuses, ///< Each may take a burst at once, and then what it earns back; a network by its share.
    Ranks,   ///< Never refuses: only tells who took most, for a part that leaves for others.
};

/// One part of the hour's growth.
struct Rule {
    Part part;
    std::int64_t eighths; ///< Of the hour's growth.
    ByNetwork byNetwork;
    /// The bytes that an address may take at once, and the time in which it earns back each of them; a part that only
    /// ranks has no burst, and forgets each byte in that time.
    int burst;
    std::chrono::microseconds interval;
    bool leavesForOthers;
    std::int64_t below; ///< Takes only additions of less than this; 0 for any.
};

/// In the order of `Part`. Whoever comes first shares a quarter, within each address's and network's share; new
/// accounts alone have half, so that saves cannot keep newcomers out; rooms and games an eighth; and additions of less
/// than a KiB an eighth, which each network may draw on a little at a time, so that a player who has saved before
/// keeps saving its small changes. What each address took of the rooms' part is remembered as the allowance is.
constexpr Rule Rules[] = {
    {Part::Shared, 2, ByNetwork::Refuses, BytesPerAddress, Hour / BytesPerAddress, false, 0},
    {Part::Accounts, 4, ByNetwork::None, 0, {}, false, 0},
    {Part::Rooms, 1, ByNetwork::Ranks, 0, AllowanceInterval / AllowanceBytes, true, 0},
    {Part::Allowance, 1, ByNetwork::Refuses, AllowanceBytes, AllowanceInterval / AllowanceBytes, true, AllowanceBytes},
};
static_assert(std::transform_reduce(std::begin(Rules), std::end(Rules), std::int64_t{0}, std::plus<>(),
                                    [](const Rule& rule) { return rule.eighths; }) == 8);
static_assert(std::ranges::all_of(Rules, [place = 0](const Rule& rule) mutable {
    return static_cast<int>(rule.part) == place++;
}));

/// Where each kind of addition is taken from, first to last: rooms and games from their own part first, and only
/// what is smaller than a KiB from the allowance, once the rest is spent.
constexpr Part AccountsFrom[] = {Part::Shared, Part::Accounts};
constexpr Part RecordsFrom[] = {Part::Shared, Part::Allowance};
constexpr Part RoomsFrom[] = {Part::Rooms, Part::Shared, Part::Allowance};

const Rule& RuleOf(Part part) {
    return Rules[static_cast<std::size_t>(part)];
}

/// What a charge of `bytes` counts against what its address and networks took lately.
int Units(std::int64_t bytes) {
    return static_cast<int>(std::min<std::int64_t>(bytes, BytesPerAddress + 1));
}

/// Bytes that `shares` took of what `taken` counts lately, as the busiest of them counts them for one address.
std::int64_t Taken(const Throttle& taken, std::span<const Share> shares) {
    return std::transform_reduce(
        shares.begin(), shares.end(), std::int64_t{0}, [](std::int64_t a, std::int64_t b) { return std::max(a, b); },
        [&](const Share& share) { return taken.Outstanding(share) / share.of; });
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

Growth::Reserve::Reserve(const ServerClock& clock, Part part, std::int64_t storedMibPerHour)
    : _part(part), _left(clock, (storedMibPerHour << 20) * RuleOf(part).eighths / 8),
      _taken(clock, RuleOf(part).burst, RuleOf(part).interval) {}

bool Growth::Reserve::TryTake(std::span<const Share> shares, std::int64_t bytes) {
    const Rule& rule = RuleOf(_part);
    if (rule.below > 0 && bytes >= rule.below) return false;
    const int units = Units(bytes);
    const std::int64_t leaving = rule.leavesForOthers ? Taken(_taken, shares) * LeftForOthers : 0;
    if (rule.byNetwork == ByNetwork::Refuses && !_taken.TryCharge(shares, units)) return false;
    if (!_left.TryTake(bytes, leaving)) {
        if (rule.byNetwork == ByNetwork::Refuses) _taken.Refund(shares, units);
        return false;
    }
    if (rule.byNetwork == ByNetwork::Ranks) _taken.Count(shares, units);
    return true;
}

void Growth::Reserve::GiveBack(std::span<const Share> shares, std::int64_t bytes) {
    if (RuleOf(_part).byNetwork != ByNetwork::None) _taken.Refund(shares, Units(bytes));
    _left.GiveBack(bytes);
}

Growth::Growth(const ServerClock& clock, std::int64_t storedMibPerHour)
    : _reserves{{{clock, Part::Shared, storedMibPerHour},
                 {clock, Part::Accounts, storedMibPerHour},
                 {clock, Part::Rooms, storedMibPerHour},
                 {clock, Part::Allowance, storedMibPerHour}}} {}

Grown Growth::ChargeAccount(std::int64_t bytes) {
    return Take(AccountsFrom, {}, bytes + FirstSaveBytes);
}

void Growth::RefundAccount(const Grown& grown) {
    GiveBack({}, grown);
}

Grown Growth::Charge(const Origin& origin, std::int64_t bytes, Stored stored) {
    if (bytes <= 0) return {};
    const std::vector<Share> shares = SharesOf(origin);
    if (stored == Stored::Rooms) return Take(RoomsFrom, shares, bytes);
    return Take(RecordsFrom, shares, bytes);
}

void Growth::Refund(const Origin& origin, const Grown& grown) {
    GiveBack(SharesOf(origin), grown);
}

void Growth::Prune() {
    for (Reserve& reserve : _reserves) reserve.Prune();
}

Grown Growth::Take(std::span<const Part> order, std::span<const Share> shares, std::int64_t bytes) {
    for (const Part part : order)
        if (_reserves.at(static_cast<std::size_t>(part)).TryTake(shares, bytes)) return {bytes, part};
    throw Refusal{wire::Fault::TooManyRequests};
}

void Growth::GiveBack(std::span<const Share> shares, const Grown& grown) {
    if (grown.part != Part::None) _reserves.at(static_cast<std::size_t>(grown.part)).GiveBack(shares, grown.bytes);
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
