#include "server/services/growth.hpp"

#include "server/services/refusal.hpp"

#include <algorithm>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds Hour = 1h;
/// One address may fill every record of one player at once, and again each hour.
constexpr int BytesPerAddress = 1 << 20;
/// Beyond the hour's growth, each player may still add this at once, and as much again every five minutes: enough
/// for saves that add a few bytes, never for a stranger's hundreds of guests to fill the disk.
constexpr int OwnBytes = 1 << 10;
constexpr std::chrono::microseconds OwnInterval = 5min;

} // namespace

HourlyBytes::HourlyBytes(const ServerClock& clock, std::int64_t perHour)
    : _clock(clock), _perHour(static_cast<double>(perHour)), _left(_perHour), _at(clock.Steady()) {}

bool HourlyBytes::TryTake(std::int64_t bytes) {
    const std::scoped_lock lock(_mutex);
    Earn();
    if (static_cast<double>(bytes) > _left) return false;
    _left -= static_cast<double>(bytes);
    return true;
}

void HourlyBytes::Owe(std::int64_t bytes) {
    const std::scoped_lock lock(_mutex);
    Earn();
    _left = std::max(_left - static_cast<double>(bytes), -_perHour);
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
    : _all(clock, storedMibPerHour << 20), _byOrigin(clock, BytesPerAddress, Hour / BytesPerAddress),
      _byPlayer(clock, OwnBytes, OwnInterval / OwnBytes) {}

std::int64_t Growth::ChargeAccount(std::int64_t bytes) {
    const std::int64_t charged = bytes + FirstSaveBytes;
    Require(_all.TryTake(charged), wire::Fault::TooManyRequests);
    return charged;
}

void Growth::RefundAccount(std::int64_t charged) {
    _all.GiveBack(charged);
}

Grown Growth::Charge(const Origin& origin, const std::string& player, std::int64_t bytes) {
    if (bytes <= 0) return {};
    const std::vector<Share> shares = SharesOf(origin);
    const int units = static_cast<int>(std::min<std::int64_t>(bytes, BytesPerAddress + 1));
    if (_byOrigin.TryCharge(shares, units)) {
        if (_all.TryTake(bytes)) return {bytes};
        _byOrigin.Refund(shares, units);
    }
    // Whoever spent the shared growth, the player's own is still there.
    const Share own[] = {{player}};
    Require(bytes < OwnBytes && _byPlayer.TryCharge(own, units), wire::Fault::TooManyRequests);
    _all.Owe(bytes);
    return {bytes, true};
}

void Growth::Refund(const Origin& origin, const std::string& player, const Grown& grown) {
    if (grown.bytes <= 0) return;
    const int units = static_cast<int>(std::min<std::int64_t>(grown.bytes, BytesPerAddress + 1));
    if (grown.own) {
        const Share own[] = {{player}};
        _byPlayer.Refund(own, units);
    } else {
        _byOrigin.Refund(SharesOf(origin), units);
    }
    _all.GiveBack(grown.bytes);
}

void Growth::Prune() {
    _byOrigin.Prune();
    _byPlayer.Prune();
}

} // namespace quendari::server
