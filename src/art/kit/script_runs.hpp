#pragma once

#include <string>

/// Keeps a Latin word on one line with the Burmese text that follows it, such as a name with its particle.
namespace quendari::ScriptRuns {

inline constexpr char32_t NoBreakSpace = 0x00A0;
inline constexpr char32_t WordJoiner = 0x2060;

bool IsMyanmar(char32_t character);
bool IsLatinLetter(char32_t character);

/// Where Burmese follows Latin letters, the first space after those letters becomes a no-break space, or, with no
/// space between them, a word joiner goes before the Burmese. Any other text comes back as it is.
std::string Fix(std::string text);

} // namespace quendari::ScriptRuns
