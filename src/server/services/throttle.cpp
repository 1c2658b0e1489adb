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
/// An owner who mistypes twice in a row is not taken for a guesser. Each wrong password is held against the address
/// for about the time of `LatelyInterval`.
constexpr int GuessingAfter = 3;
constexpr Millis LatelyInterval = 10min;
/// All the guessing addresses together get no more than one address alone once the burst is spent.
constexpr int NameBurst = 100;
constexpr Millis NameInterval = 30s;

} // namespace

Throttle::Throttle(const ServerClock& clock, int burst, Millis interval)
    : _clock(clock), _burst(burst), _interval(interval) {}

void Throttle::Charge(const std::string& key) {
    Require(TryCharge(key), wire::Fault::TooManyRequests);
}

bool Throttle::TryCharge(const std::string& key) {
    const Millis now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    Millis& paidOffAt = _paidOffAt[key];
    const Millis withThisOne = std::max(paidOffAt, now) + _interval;
    if (withThisOne > now + _burst * _interval) return false;
    paidOffAt = withThisOne;
    return true;
}

void Throttle::Refund(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _paidOffAt.find(key); found != _paidOffAt.end()) found->second -= _interval;
}

int Throttle::Outstanding(const std::string& key) const {
    const Millis now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    const auto found = _paidOffAt.find(key);
    if (found == _paidOffAt.end() || found->second <= now) return 0;
    return static_cast<int>((found->second - now + _interval - Millis(1)) / _interval);
}

void Throttle::Prune() {
    const Millis now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    std::erase_if(_paidOffAt, [now](const auto& entry) { return entry.second <= now; });
}

GuessThrottle::GuessThrottle(const ServerClock& clock)
    : _byGuesser(clock, GuessBurst, GuessInterval), _lately(clock, GuessBurst, LatelyInterval),
      _byName(clock, NameBurst, NameInterval) {}

GuessThrottle::Attempt GuessThrottle::Charge(const std::string& name, const std::string& address) {
    // An address has no spaces, so no two pairs share a key.
    Attempt attempt{Cat(address, ' ', name), name};
    _byGuesser.Charge(attempt.guesser);
    attempt.guessing = _lately.Outstanding(attempt.guesser) >= GuessingAfter;
    if (attempt.guessing && !_byName.TryCharge(name)) {
        _byGuesser.Refund(attempt.guesser);
        throw Refusal{wire::Fault::TooManyRequests};
    }
    // A full count is guessing all the same.
    attempt.counted = _lately.TryCharge(attempt.guesser);
    return attempt;
}

void GuessThrottle::Refund(const Attempt& attempt) {
    _byGuesser.Refund(attempt.guesser);
    if (attempt.counted) _lately.Refund(attempt.guesser);
    if (attempt.guessing) _byName.Refund(attempt.name);
}

void GuessThrottle::Prune() {
    _byGuesser.Prune();
    _lately.Prune();
    _byName.Prune();
}

} // namespace quendari::server
