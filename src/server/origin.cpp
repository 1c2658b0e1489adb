#include "server/origin.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <arpa/inet.h>

namespace quendari::server {
namespace {

/// One subscriber usually has a whole /64 to pick addresses from.
constexpr int NetworkBytes = 8;

/// IPv4 addresses come out mapped into IPv6, so that both spellings of one address are equal.
std::optional<in6_addr> Parse(std::string_view text) {
    const std::string bare(text.substr(0, text.find('%')));
    in6_addr address{};
    for (const std::string& spelling : {bare, "::ffff:" + bare})
        if (inet_pton(AF_INET6, spelling.c_str(), &address) == 1) return address;
    return std::nullopt;
}

bool IsLoopback(const in6_addr& address) {
    return IN6_IS_ADDR_LOOPBACK(&address) || (IN6_IS_ADDR_V4MAPPED(&address) && address.s6_addr[12] == 127);
}

std::string ThrottleKey(in6_addr address) {
    if (!IN6_IS_ADDR_V4MAPPED(&address)) std::fill(address.s6_addr + NetworkBytes, std::end(address.s6_addr), 0);
    char text[INET6_ADDRSTRLEN];
    return inet_ntop(AF_INET6, &address, text, sizeof text);
}

} // namespace

Origin OriginOf(const PeerFacts& peer, bool behindProxy) {
    const in6_addr direct = Parse(peer.address).value_or(in6_addr{});
    const in6_addr client = behindProxy ? Parse(Trim(Split(peer.forwardedFor, ',').back())).value_or(direct) : direct;
    return {ThrottleKey(client), peer.encrypted || behindProxy || IsLoopback(direct)};
}

} // namespace quendari::server
