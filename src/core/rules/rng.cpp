/*
 * Implements the generator: a seed is spread over four words of state, and each draw steps that
 * state. Equal seeds and equal sequences of calls give equal results, so an added, dropped or
 * reordered draw changes everything after it.
 */
#include "core/rules/rng.hpp"

#include <algorithm>
#include <bit>
#include <random>

#include "core/data/errors.hpp"

namespace quendari {
namespace {

std::uint64_t SystemSeed() {
    std::random_device device;
    // The first draw has its own statement to fix the order, and 64 bits to make the shift by 32
    // valid.
    const std::uint64_t high = device();
    return high << 32 | device();
}

std::uint64_t SplitMix64(std::uint64_t& x) {
    // Advances the caller's value, so that the constructor's second call gives different bits.
    x += 0x9E3779B97F4A7C15;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

std::uint32_t Low(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}

std::uint32_t High(std::uint64_t value) {
    return static_cast<std::uint32_t>(value >> 32);
}

bool AllZero(std::span<const std::uint32_t> words) {
    return std::all_of(words.begin(), words.end(), [](std::uint32_t word) { return word == 0; });
}

} // namespace

Rng::Rng(std::optional<int> seed) {
    // The cast keeps a negative seed to 32 bits: -1 becomes 4294967295.
    std::uint64_t x = seed ? static_cast<std::uint32_t>(*seed) : SystemSeed();
    const std::uint64_t first = SplitMix64(x);
    const std::uint64_t second = SplitMix64(x);
    _s = {Low(first), High(first), Low(second), High(second)};
    // Shifts, rotations and XOR turn an all-zero state into itself, so the generator would give 0
    // forever.
    if (AllZero(_s)) _s[0] = 1;
}

void Rng::SetState(std::span<const std::uint32_t> words) {
    if (words.size() != _s.size() || AllZero(words)) throw FormatError("Rng state မမှန်ပါ။");
    _s = {words[0], words[1], words[2], words[3]};
}

int Rng::Next(int maxExclusive) {
    if (maxExclusive < 0) throw std::out_of_range("maxExclusive");
    if (maxExclusive <= 1) return 0;
    // Multiply and shift, rejecting the few draws that would favour some results.
    const auto bound = static_cast<std::uint32_t>(maxExclusive);
    // This is 2^32 modulo the bound. For a bound of 6 it is 4, so a low word of 0 to 3 is drawn
    // again and each result keeps an equal share.
    const std::uint32_t threshold = (0u - bound) % bound;
    std::uint64_t product = 0;
    do {
        product = std::uint64_t{Draw()} * bound;
    } while (Low(product) < threshold);
    return static_cast<int>(High(product));
}

double Rng::NextDouble() {
    // Joins 27 and 26 bits into the 53 that a double holds exactly; the largest result is just
    // below 1.
    const std::uint64_t high = Draw() >> 5;
    const std::uint64_t low = Draw() >> 6;
    return static_cast<double>(high << 26 | low) * 0x1p-53;
}

std::uint32_t Rng::Draw() {
    // The result and `shifted` come from the state before the step, so both must be taken before
    // the XOR lines, whose order matters too.
    const std::uint32_t result = std::rotl(_s[1] * 5, 7) * 9;
    const std::uint32_t shifted = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= shifted;
    _s[3] = std::rotl(_s[3], 11);
    return result;
}

} // namespace quendari
