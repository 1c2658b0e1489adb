/*
 * Converts IPv4 addresses between text and number, and picks from a device's interfaces the
 * addresses to show to players and those to send beacons to. Both lists leave out duplicates and
 * depend on the order in which the interfaces are given.
 */
#include "net/lan/address.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr Ipv4 Everywhere = 0xFFFFFFFF;
constexpr Ipv4 LastByte = 0xFF;
constexpr std::string_view LikeliestNetworks[] = {"192.168.", "10.", "172."};

bool IsReachable(Ipv4 address) {
    const std::string text = Ipv4Text(address);
    return !text.starts_with("127.") && !text.starts_with("169.254.");
}

// The position in the list serves as the rank. An address that matches no prefix gets the end
// position and so sorts last.
auto Rank(const std::string& address) {
    return std::find_if(std::begin(LikeliestNetworks), std::end(LikeliestNetworks),
                        [&](std::string_view network) { return address.starts_with(network); });
}

template <class T>
void AddOnce(std::vector<T>& list, T item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

} // namespace

std::optional<Ipv4> ParseIpv4(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '.');
    if (parts.size() != 4) return {};
    Ipv4 address = 0;
    for (const std::string_view part : parts) {
        const std::optional<int> number = ParseInt(part);
        // The digit check turns away signs: "-1" may parse as a number and is not above 255.
        if (!number || *number > 255 || part.find_first_not_of("0123456789") != std::string_view::npos) return {};
        address = address << 8 | static_cast<Ipv4>(*number);
    }
    return address;
}

std::string Ipv4Text(Ipv4 address) {
    return Cat(address >> 24, '.', address >> 16 & LastByte, '.', address >> 8 & LastByte, '.', address & LastByte);
}

std::vector<std::string> RankAddresses(const std::vector<InterfaceAddress>& interfaces) {
    std::vector<std::string> addresses;
    for (const InterfaceAddress& own : interfaces)
        if (IsReachable(own.address)) AddOnce(addresses, Ipv4Text(own.address));
    std::stable_sort(addresses.begin(), addresses.end(),
                     [](const auto& a, const auto& b) { return Rank(a) < Rank(b); });
    return addresses;
}

std::vector<Ipv4> BroadcastAddresses(const std::vector<InterfaceAddress>& interfaces) {
    std::vector<Ipv4> addresses{Everywhere};
    for (const InterfaceAddress& own : interfaces)
        if (own.mask != 0) AddOnce(addresses, own.address | ~own.mask);
    if (addresses.size() > 1) return addresses;
    for (const InterfaceAddress& own : interfaces)
        if (IsReachable(own.address)) AddOnce(addresses, own.address | LastByte);
    return addresses;
}

} // namespace quendari
