#include "server/services/throttle.hpp"

#include "base/text.hpp"
#include "server/services/refusal.hpp"

#include <algorithm>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;

/// A forgetful owner gets ten tries at once; a guesser gets ten, then two a minute from each address.
constexpr int GuessBurst = 10;
constexpr Millis GuessInterval = 30s;
/// All who try a name together get no more than one address alone once the burst is spent.
constexpr int NameBurst = 100;
constexpr Millis NameInterval = 30s;
/// A device that has signed in before: enough for an owner who mistypes, and little to whoever steals its cookie.
constexpr int DeviceBurst = 5;
constexpr Millis DeviceInterval = 5min;

} // namespace

std::vector<Share> SharesOf(const Origin& origin, std::string_view about) {
    std::vector<Share> shares{{Cat(origin.address, about)}};
    for (std::size_t place = 0; place < origin.prefixes.size(); ++place)
        shares.push_back({Cat(origin.prefixes[place], about), ShareOf(place)});
    return shares;
}

std::vector<Share> TurnsOf(const Origin& origin, std::string_view about) {
    std::vector<Share> shares = SharesOf(origin, about);
    // An IPv6 origin's shares are its /64's, its /56's and its /48's.
    if (shares.size() > 2) shares.resize(2);
    return shares;
}

Throttle::Throttle(const ServerClock& clock, int burst, Micros interval)
    : _clock(clock), _burst(burst), _interval(interval) {}

void Throttle::Charge(std::span<const Share> shares, int units) {
    Require(TryCharge(shares, units), wire::Fault::TooManyRequests);
}

bool Throttle::TryCharge(std::span<const Share> shares, int units) {
    const Micros now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    const auto paidOffAt = [&](const Share& share) {
        const auto found = _paidOffAt.find(share.key);
        return std::max(found == _paidOffAt.end() ? now : found->second, now);
    };
    const bool room = std::ranges::all_of(
        shares, [&](const Share& share) { return paidOffAt(share) + Cost(share, units) <= now + _burst * _interval; });
    if (!room) return false;
    for (const Share& share : shares) {
        const Micros charged = paidOffAt(share) + Cost(share, units);
        _paidOffAt[share.key] = charged;
    }
    return true;
}

void Throttle::Count(std::span<const Share> shares, int units) {
    const Micros now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    for (const Share& share : shares) {
        Micros& paidOffAt = _paidOffAt[share.key];
        paidOffAt = std::max(paidOffAt, now) + Cost(share, units);
    }
}

void Throttle::Refund(std::span<const Share> shares, int units) {
    const std::scoped_lock lock(_mutex);
    for (const Share& share : shares)
        if (const auto found = _paidOffAt.find(share.key); found != _paidOffAt.end())
            found->second -= Cost(share, units);
}

void Throttle::Charge(const std::string& key) {
    const Share one[] = {{key}};
    Charge(one);
}

bool Throttle::TryCharge(const std::string& key) {
    const Share one[] = {{key}};
    return TryCharge(one);
}

void Throttle::Refund(const std::string& key) {
    const Share one[] = {{key}};
    Refund(one);
}

int Throttle::Outstanding(const Share& share) const {
    const Micros now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    const auto found = _paidOffAt.find(share.key);
    if (found == _paidOffAt.end() || found->second <= now) return 0;
    const Micros each = Cost(share, 1);
    return static_cast<int>((found->second - now + each - Micros(1)) / each);
}

void Throttle::Prune() {
    const Micros now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    std::erase_if(_paidOffAt, [now](const auto& entry) { return entry.second <= now; });
}

GuessThrottle::GuessThrottle(const ServerClock& clock)
    : _byGuesser(clock, GuessBurst, GuessInterval), _byName(clock, NameBurst, NameInterval),
      _byDevice(clock, DeviceBurst, DeviceInterval) {}

GuessThrottle::Attempt GuessThrottle::Charge(const std::string& name, const Origin& origin, const std::string& device) {
    // An address or a prefix has no spaces, so no two pairs share a key.
    Attempt attempt{SharesOf(origin, Cat(' ', name)), name};
    if (!device.empty() && _byDevice.TryCharge(device)) {
        attempt.device = device;
        return attempt;
    }
    _byGuesser.Charge(attempt.guesser);
    if (!_byName.TryCharge(name)) {
        _byGuesser.Refund(attempt.guesser);
        throw Refusal{wire::Fault::TooManyRequests};
    }
    return attempt;
}

void GuessThrottle::Refund(const Attempt& attempt) {
    if (!attempt.device.empty()) {
        _byDevice.Refund(attempt.device);
        return;
    }
    _byGuesser.Refund(attempt.guesser);
    _byName.Refund(attempt.name);
}

void GuessThrottle::Prune() {
    _byGuesser.Prune();
    _byName.Prune();
    _byDevice.Prune();
}

} // namespace quendari::server
