#include "server/services/throttle.hpp"

#include "server/services/refusal.hpp"

#include <algorithm>

namespace quendari::server {

Throttle::Throttle(const ServerClock& clock, int burst, Millis interval)
    : _clock(clock), _burst(burst), _interval(interval) {}

void Throttle::Charge(const std::string& key) {
    const Millis now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    Millis& paidOffAt = _paidOffAt[key];
    const Millis withThisOne = std::max(paidOffAt, now) + _interval;
    Require(withThisOne <= now + _burst * _interval, wire::Fault::TooManyRequests);
    paidOffAt = withThisOne;
}

void Throttle::Refund(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _paidOffAt.find(key); found != _paidOffAt.end()) found->second -= _interval;
}

void Throttle::Prune() {
    const Millis now = _clock.Steady();
    const std::scoped_lock lock(_mutex);
    std::erase_if(_paidOffAt, [now](const auto& entry) { return entry.second <= now; });
}

} // namespace quendari::server
