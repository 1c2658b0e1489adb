#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace quendari {

/// The game's random numbers (xoshiro128**): the same on every device, and small enough to save and hash.
/// Draw once per statement, since compilers differ in the order in which they evaluate operands.
class Rng {
public:
    /// Without a seed, the generator starts from the system's randomness.
    explicit Rng(std::optional<int> seed = std::nullopt);

    const std::array<std::uint32_t, 4>& State() const { return _s; }
    /// Throws `FormatError` unless there are four words, not all zero.
    void SetState(std::span<const std::uint32_t> words);

    /// 0 to `maxExclusive` - 1. A bound of 0 or 1 gives 0 without drawing; a negative one throws `std::out_of_range`.
    int Next(int maxExclusive);
    int Range(int minInclusive, int maxExclusive) { return minInclusive + Next(maxExclusive - minInclusive); }
    /// In [0, 1).
    double NextDouble();
    int Die() { return Next(6) + 1; }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            const int j = Next(i + 1);
            if (i != j) std::swap(list[i], list[j]);
        }
    }

private:
    std::uint32_t Draw();

    std::array<std::uint32_t, 4> _s{};
};

} // namespace quendari
