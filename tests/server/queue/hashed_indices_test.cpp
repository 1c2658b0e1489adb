#include "server/queue/hashed_indices.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace quendari {
namespace {

using server::HashedIndices;

constexpr std::uint32_t Indices = 600;

std::uint32_t HashOf(std::uint32_t index, std::uint32_t hashes) {
    return index * 2'654'435'761U % hashes;
}

/// The table finds each index exactly when `held` has it.
void ExpectFinds(const HashedIndices& table, const std::set<std::uint32_t>& held, std::uint32_t hashes) {
    ASSERT_EQ(table.Size(), held.size());
    for (std::uint32_t sought = 0; sought < Indices; ++sought) {
        const auto found = table.Find(HashOf(sought, hashes), [&](std::uint32_t index) { return index == sought; });
        ASSERT_EQ(found, held.contains(sought) ? sought : HashedIndices::None) << "index " << sought;
    }
}

/// Finds each index held, and none taken out, whichever slots its neighbours moved into as they came and went.
TEST(HashedIndices, FindsWhatIsHeldThroughCollisionsGrowthAndRemovals) {
    // Few distinct hashes, so that runs of slots form, wrap past the end and share homes; items tell themselves apart.
    const struct {
        const char* what;
        std::uint32_t hashes;
    } cases[] = {{"hashes shared by many", 7}, {"hashes in long runs", 40}, {"hashes mostly apart", 1U << 30}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        std::mt19937 random(5);
        HashedIndices table;
        std::set<std::uint32_t> held;
        for (int step = 0; step < 20'000; ++step) {
            const std::uint32_t index = random() % Indices;
            if (held.erase(index) > 0) {
                table.Erase(HashOf(index, testCase.hashes), index);
            } else {
                held.insert(index);
                table.Insert(HashOf(index, testCase.hashes), index);
            }
            if (step % 97 == 0) ExpectFinds(table, held, testCase.hashes);
        }
    }
}

} // namespace
} // namespace quendari
