#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8. Every byte that is not part of a valid character reads as U+FFFD.
namespace quendari::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// The character at `offset`, which must lie inside `text` and is moved past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsValid(std::string_view text);
/// `text` with U+FFFD in place of its invalid bytes.
std::string Repair(std::string_view text);

/// Lengths that players and peers see are counted in UTF-16 units.
int Utf16Length(std::string_view text);
/// The longest start of `text` that has at most `units` UTF-16 units and splits no character.
std::string_view Utf16Prefix(std::string_view text, int units);

/// Of any script in the basic plane. Combining marks, Burmese vowel signs among them, are neither.
bool IsLetterOrDigit(char32_t character);
/// By Unicode's simple case mapping, which is one character for one and the same in every language; of the basic
/// plane. Any other character is itself.
char32_t ToLower(char32_t character);
bool IsSpace(char32_t character);
std::string_view Trim(std::string_view text);

} // namespace quendari::Utf8
