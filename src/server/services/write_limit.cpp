#include "server/services/write_limit.hpp"

#include <algorithm>

namespace quendari::server {
namespace {

/// Each address and each player may write 2 MiB at once, every record of a player twice over, and 1 MiB a minute
/// after that; a network by its share. An honest player writes a few KB after each move.
constexpr int WrittenBurst = 2 << 20;
constexpr std::chrono::microseconds WrittenInterval = std::chrono::microseconds(std::chrono::minutes(1)) / (1 << 20);

} // namespace

WriteLimit::WriteLimit(const ServerClock& clock) : _written(clock, WrittenBurst, WrittenInterval) {}

void WriteLimit::Charge(const Origin& origin, const std::string& player, std::int64_t bytes) {
    std::vector<Share> shares = SharesOf(origin);
    // An address or a prefix has a dot or a colon, an id neither.
    shares.push_back({player});
    _written.Charge(shares, static_cast<int>(std::min<std::int64_t>(bytes, WrittenBurst)));
}

} // namespace quendari::server
