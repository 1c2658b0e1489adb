#include "server/services/growth.hpp"

#include "server/services/refusal.hpp"

namespace quendari::server {
namespace {

using namespace std::chrono_literals;

/// Counted in KiB.
constexpr std::int64_t Unit = 1024;
/// One address may fill every record of one player at once, and again each hour.
constexpr int KibPerAddress = 1024;
constexpr std::chrono::microseconds Hour = 1h;

int Units(std::int64_t bytes) {
    return static_cast<int>((bytes + Unit - 1) / Unit);
}

} // namespace

Growth::Growth(const ServerClock& clock, std::int64_t storedMibPerHour)
    : _byOrigin(clock, KibPerAddress, Hour / KibPerAddress),
      _all(clock, static_cast<int>(storedMibPerHour * 1024), Hour / (storedMibPerHour * 1024)) {}

void Growth::Charge(const Origin& origin, std::int64_t bytes) {
    if (bytes <= 0) return;
    const std::vector<Share> shares = SharesOf(origin);
    const Share all[] = {{""}};
    _byOrigin.Charge(shares, Units(bytes));
    if (_all.TryCharge(all, Units(bytes))) return;
    _byOrigin.Refund(shares, Units(bytes));
    throw Refusal{wire::Fault::TooManyRequests};
}

void Growth::Refund(const Origin& origin, std::int64_t bytes) {
    if (bytes <= 0) return;
    const Share all[] = {{""}};
    _byOrigin.Refund(SharesOf(origin), Units(bytes));
    _all.Refund(all, Units(bytes));
}

void Growth::Prune() {
    _byOrigin.Prune();
    _all.Prune();
}

} // namespace quendari::server
