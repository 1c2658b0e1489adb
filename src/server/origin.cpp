#include "server/origin.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <arpa/inet.h>

namespace quendari::server {
namespace {

/// One subscriber usually has a whole /64 to pick addresses from, and often a /56 or a /48 to pick /64s from.
constexpr int AddressBits6 = 64;
constexpr int PrefixBits6[] = {56, 48};
/// An IPv4 /24 is the smallest block that is routed apart.
constexpr int PrefixBits4 = 24;
/// What a provider is given. Not the /40s that it gives its larger customers: whoever holds the rest of a /32 holds 255
/// of them, each as light as the one that a player is alone in, and the turns by /40 would give the player one 256th of
/// the /32; beneath the /32, each /48 that the stranger has not been served from waits among the newcomers.
constexpr int WiderBits6[] = {32};
constexpr int WiderBits4 = 16;

/// IPv4 addresses come out mapped into IPv6, so that both spellings of one address are equal.
std::optional<in6_addr> Parse(std::string_view text) {
    const std::string bare(text.substr(0, text.find('%')));
    in6_addr address{};
    for (const std::string& spelling : {bare, "::ffff:" + bare})
        if (inet_pton(AF_INET6, spelling.c_str(), &address) == 1) return address;
    return std::nullopt;
}

/// A proxy's hop as `ip`, `ip:port`, `v6`, `[v6]` or `[v6]:port`.
std::optional<in6_addr> ParseHop(std::string_view hop) {
    if (hop.starts_with('[')) {
        const std::size_t close = hop.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view rest = hop.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
        return Parse(hop.substr(1, close - 1));
    }
    if (std::count(hop.begin(), hop.end(), ':') == 1) hop = hop.substr(0, hop.find(':'));
    return Parse(hop);
}

bool IsLoopback(const in6_addr& address) {
    return IN6_IS_ADDR_LOOPBACK(&address) || (IN6_IS_ADDR_V4MAPPED(&address) && address.s6_addr[12] == 127);
}

/// The first `bits` bits of an address, as text.
std::string Leading(in6_addr address, int bits) {
    std::fill(address.s6_addr + bits / 8, std::end(address.s6_addr), 0);
    char text[INET6_ADDRSTRLEN];
    return inet_ntop(AF_INET6, &address, text, sizeof text);
}

/// A prefix is written with its length, so that no prefix is taken for an address.
std::string Prefix(const in6_addr& address, int bits) {
    return Leading(address, bits) + "/" + std::to_string(bits);
}

Origin Networks(const in6_addr& address, bool secure) {
    if (IN6_IS_ADDR_V4MAPPED(&address))
        return {Leading(address, 128), secure, {Prefix(address, 96 + PrefixBits4)}, {Prefix(address, 96 + WiderBits4)}};
    Origin origin{.address = Leading(address, AddressBits6), .secure = secure};
    for (const int bits : PrefixBits6) origin.prefixes.push_back(Prefix(address, bits));
    for (const int bits : WiderBits6) origin.wider.push_back(Prefix(address, bits));
    return origin;
}

} // namespace

std::optional<Origin> OriginOf(const PeerFacts& peer, bool behindProxy) {
    const in6_addr direct = Parse(peer.address).value_or(in6_addr{});
    const bool secure = peer.encrypted || behindProxy || IsLoopback(direct);
    if (!behindProxy) return Networks(direct, secure);
    const std::optional<in6_addr> client = ParseHop(Trim(Split(peer.forwardedFor, ',').back()));
    if (!client) return std::nullopt;
    return Networks(*client, secure);
}

std::vector<std::string> QueuePath(const Origin& origin) {
    std::vector<std::string> path(origin.wider.rbegin(), origin.wider.rend());
    path.insert(path.end(), origin.prefixes.rbegin(), origin.prefixes.rend());
    path.push_back(origin.address);
    return path;
}

Origin OriginOf(std::string_view address) {
    return *OriginOf({std::string(address)}, false);
}

} // namespace quendari::server
