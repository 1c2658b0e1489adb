#pragma once

#include <string>
#include <string_view>

namespace quendari::server {

/// Where a connection comes from.
struct Origin {
    std::string address; ///< What is throttled: an IPv4 address or an IPv6 network.
    bool secure = false; ///< Encrypted, on loopback, or from the declared proxy.
};

/// What the socket layer knows of a connection.
struct PeerFacts {
    std::string address;
    std::string_view forwardedFor; ///< The last X-Forwarded-For header.
    bool encrypted = false;
};

/// Believes X-Forwarded-For only behind a proxy, and then only the entry that the proxy itself added.
Origin OriginOf(const PeerFacts& peer, bool behindProxy);

} // namespace quendari::server
