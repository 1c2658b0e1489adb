#pragma once

#include <cstdint>
#include <string_view>

namespace quendari::gfx {

/// How good a place is for starting a new line, from worst to best.
enum class Break : std::uint8_t {
    Never,    ///< Inside a Burmese syllable, or before a mark, a space or closing punctuation.
    Letter,   ///< Inside a word or number: only when it is wider than the line.
    Syllable, ///< Between Burmese syllables.
    Word,     ///< After a space or hyphen.
    Forced,   ///< After "\n".
};

[[nodiscard]] bool IsMyanmar(char32_t character);
/// Joiners, selectors and the like, which draw nothing and stay in the run of their neighbours.
[[nodiscard]] bool IsInvisible(char32_t character);
/// A line may end in these without getting wider.
[[nodiscard]] bool IsBlank(char32_t character);

[[nodiscard]] Break BreakBefore(std::u32string_view text, std::size_t index);

} // namespace quendari::gfx
