#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendari {

/// An IPv4 address or mask; the first of its four numbers is the highest byte.
using Ipv4 = std::uint32_t;

/// Four decimal numbers up to 255 with dots between them, and nothing else.
std::optional<Ipv4> ParseIpv4(std::string_view text);
std::string Ipv4Text(Ipv4 address);

/// One address of a network interface that is up. The mask is 0 when it is not known.
struct InterfaceAddress {
    Ipv4 address = 0;
    Ipv4 mask = 0;
};

/// The addresses that another device could reach, home and hotspot networks first.
std::vector<std::string> RankAddresses(const std::vector<InterfaceAddress>& interfaces);

/// Where a beacon goes: everywhere, and then each network by name, because some systems send the first through one
/// interface only.
std::vector<Ipv4> BroadcastAddresses(const std::vector<InterfaceAddress>& interfaces);

} // namespace quendari
