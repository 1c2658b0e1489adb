#include "server/hashed_indices.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace quendari {
namespace {

using server::HashedIndices;

/// Finds each index held, and none taken out, whichever slots its neighbours moved into as they came and went.
TEST(HashedIndices, FindsWhatIsHeldThroughCollisionsGrowthAndRemovals) {
    // Few distinct hashes, so that runs of slots form, wrap past the end and share homes; items tell themselves apart.
    const struct {
        const char* what;
        std::uint32_t hashes;
    } cases[] = {{"hashes shared by many", 7}, {"hashes in long runs", 40}, {"hashes mostly apart", 1u << 30}};
    for (const auto& [what, hashes] : cases) {
        std::mt19937 random(5);
        HashedIndices table;
        std::set<std::uint32_t> held;
        const auto hashOf = [&](std::uint32_t index) {
            return static_cast<std::uint32_t>(index * 2'654'435'761u) % hashes;
        };
        for (int step = 0; step < 20'000; ++step) {
            const std::uint32_t index = random() % 600;
            if (held.contains(index)) {
                table.Erase(hashOf(index), index);
                held.erase(index);
            } else {
                table.Insert(hashOf(index), index);
                held.insert(index);
            }
            if (step % 97 != 0) continue;
            ASSERT_EQ(table.Size(), held.size()) << what;
            for (std::uint32_t probe = 0; probe < 600; ++probe) {
                const auto found = table.Find(hashOf(probe), [&](std::uint32_t index) { return index == probe; });
                ASSERT_EQ(found, held.contains(probe) ? probe : HashedIndices::None) << what << ", index " << probe;
            }
        }
    }
}

} // namespace
} // namespace quendari
