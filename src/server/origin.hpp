#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendari::server {

/// Where a connection comes from.
struct Origin {
    std::string address; ///< What is throttled: an IPv4 address or an IPv6 /64.
    bool secure = false; ///< Encrypted, on loopback, or from the declared proxy.
    /// The wider networks that hold the address, narrowest first: its IPv4 /24, or its IPv6 /56 and /48. Whoever holds
    /// a whole prefix holds what a few addresses would, not what 65,536 would, since each limit counts these too.
    std::vector<std::string> prefixes;
    /// Wider networks still, narrowest first: the IPv4 /16, or the IPv6 /32. One provider's network of this size can
    /// hold a whole town, so no limit counts them; only the queues take turns by them, so that whoever holds thousands
    /// of the narrower networks in one of them is served as one network, not as thousands.
    std::vector<std::string> wider;
};

/// What the queues take turns by, from the widest network to the address: `wider` and `prefixes`, widest first, then
/// the address.
std::vector<std::string> QueuePath(const Origin& origin);

/// Addresses' worth that the narrowest network in `Origin::prefixes` may cost, unless the host says otherwise.
inline constexpr int NetworkShare = 4;

/// Addresses' worth that the network at `place` in `Origin::prefixes` may cost: each wider one twice the one before.
constexpr int ShareOf(std::size_t place, int narrowest = NetworkShare) {
    return narrowest << place;
}

/// What the socket layer knows of a connection.
struct PeerFacts {
    std::string address;
    std::string_view forwardedFor; ///< The last X-Forwarded-For header.
    bool encrypted = false;
};

/// Believes X-Forwarded-For only behind a proxy, and then only the entry that the proxy itself added, written as an
/// address, `ip:port` or `[v6]:port`. None when that entry is missing or cannot be read: the request is not the
/// proxy's own, and counting it as the proxy's would put every player behind one address.
std::optional<Origin> OriginOf(const PeerFacts& peer, bool behindProxy);

/// The origin of a direct connection.
Origin OriginOf(std::string_view address);

} // namespace quendari::server
