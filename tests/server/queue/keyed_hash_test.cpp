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

/// Keys that a stranger found to fall together under one table's secret are spread out under the next table's, so
/// that what he learns of one queue's hashes tells him nothing of another's: every table draws a secret of its own,
/// whatever secret any one of them holds. A given secret still hashes as it did.
TEST(KeyedHash, KeysFoundToFallTogetherUnderOneDrawnSecretAreSpreadUnderTheNext) {
    const KeyedHash first;
    constexpr std::uint32_t Slots = 1U << 10;
    std::vector<std::string> picked;
    for (int number = 0; picked.size() < 64; ++number)
        if (first(0, Network(number)) % Slots == 0) picked.push_back(Network(number));

    std::set<std::uint32_t> slots;
    const KeyedHash next;
    for (const std::string& key : picked) slots.insert(next(0, key) % Slots);
    EXPECT_GE(slots.size(), 56U) << "64 keys in as many slots of 1,024 as chance gives";

    const KeyedHash::Secret given{1, 2, 3};
    EXPECT_EQ(KeyedHash(given)(5, picked.front()), KeyedHash(given)(5, picked.front()));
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
