/*
 * Checks how players on a local network find each other: parsing and ranking addresses, choosing
 * where beacons go, and keeping the hosts heard from. Times are passed in as plain numbers, so
 * expiry is tested without waiting.
 */
#include "net/lan/address.hpp"
#include "net/lan/beacon.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::Field;

Ipv4 Ip(std::string_view text) {
    return ParseIpv4(text).value();
}

TEST(Address, OnlyFourSmallNumbersParse) {
    EXPECT_EQ(Ipv4Text(Ip("192.168.001.255")), "192.168.1.255");
    for (const char* text :
         {"", "192.168.1", "192.168.1.", "1.2.3.4.5", "1.2.3.256", "1.2.3.-0", "1.2. 3.4", "a.b.c.d"})
        EXPECT_FALSE(ParseIpv4(text)) << text;
}

TEST(Address, HomeNetworksComeFirstAndLinkLocalOnesNever) {
    EXPECT_THAT(RankAddresses({{Ip("100.64.0.1")},
                               {Ip("172.16.0.2")},
                               {Ip("169.254.3.3")},
                               {Ip("10.0.0.5")},
                               {Ip("10.0.0.5")},
                               {Ip("192.168.0.4")}}),
                ElementsAre("192.168.0.4", "10.0.0.5", "172.16.0.2", "100.64.0.1"));
}

TEST(Address, ABeaconGoesToEachNetworkOnce) {
    const Ipv4 mask = Ip("255.255.252.0");
    EXPECT_THAT(BroadcastAddresses({{Ip("192.168.1.23"), mask}, {Ip("192.168.2.9"), mask}}),
                ElementsAre(Ip("255.255.255.255"), Ip("192.168.3.255")));
    // Without a mask the network is taken to be the first three numbers.
    EXPECT_THAT(BroadcastAddresses({{Ip("10.0.0.7")}}), ElementsAre(Ip("255.255.255.255"), Ip("10.0.0.255")));
}

TEST(Beacon, OnlyFreshGamesOfOursWithASeatAreOffered) {
    const std::string beacon = BeaconInfo{"Thura", 47810, 2, 1}.ToJson();
    EXPECT_EQ(beacon, R"({"app":"quendari","name":"Thura","ver":2,"port":47810,"players":2,"open":1})");

    HeardHosts heard;
    heard.Hear("192.168.1.9", beacon, 0);
    heard.Hear("192.168.1.10", R"({"app":"quendari","name":null,"ver":2,"open":3,"more":1})", 1);
    heard.Hear("192.168.1.11", BeaconInfo{"Full", 47810, 4, 0}.ToJson(), 1);
    heard.Hear("192.168.1.12", R"({"app":"quendari","ver":1,"open":1})", 1);
    heard.Hear("192.168.1.13", R"({"app":"other","ver":2,"open":1})", 1);
    // Noise from a known host neither removes it nor renews it: its beacon of time 0 still runs
    // out at 4.0.
    heard.Hear("192.168.1.9", "noise", 1);
    const auto at = [](const char* address) { return Field(&FoundHost::address, address); };
    EXPECT_THAT(heard.Open(3.9), ElementsAre(at("192.168.1.10"), at("192.168.1.9")));
    EXPECT_THAT(heard.Open(4.0), ElementsAre(at("192.168.1.10")));
}

} // namespace
} // namespace quendari
