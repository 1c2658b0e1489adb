#include "server/queue/keyed_hash.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quendari {
namespace {

using server::KeyedHash;

std::string Network(int number) {
    return "2001:db8:" + std::to_string(number) + "::/48";
}

/// Keys that a stranger picked because their hashes fall together under one secret are spread out under another, so
/// that a table of networks whose secret he does not know cannot be filled with one long run.
TEST(KeyedHash, KeysPickedToFallTogetherUnderOneSecretAreSpreadUnderAnother) {
    const KeyedHash known(KeyedHash::Secret{1, 2, 3});
    constexpr std::uint32_t Slots = 1U << 10;
    std::vector<std::string> picked;
    for (int number = 0; picked.size() < 64; ++number)
        if (known(0, Network(number)) % Slots == 0) picked.push_back(Network(number));

    EXPECT_EQ(KeyedHash(KeyedHash::Secret{1, 2, 3})(0, picked.front()), known(0, picked.front()));
    std::set<std::uint32_t> slots;
    const KeyedHash drawn;
    for (const std::string& key : picked) slots.insert(drawn(0, key) % Slots);
    EXPECT_GE(slots.size(), 56U) << "64 keys in as many slots of 1,024 as chance gives";
}

/// The same key below two different groups hashes apart, and each hash holds the whole 32 bits.
TEST(KeyedHash, AKeyBelowDifferentGroupsHashesApart) {
    const KeyedHash hash;
    std::set<std::uint32_t> seen;
    for (std::uint32_t above = 0; above < 1'000; ++above) seen.insert(hash(above * 7'919U, "10.0.0.0/24"));
    EXPECT_GE(seen.size(), 999U);
    EXPECT_GT(*seen.rbegin(), 1U << 31);
}

} // namespace
} // namespace quendari
