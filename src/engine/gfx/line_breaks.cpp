/*
 * Rates the gap before a character as a place to start a new line. BreakBefore runs through its
 * rules in order and the first match decides, so moving a rule changes the result. The helpers
 * sort characters by fixed code ranges, and nothing is stored between calls.
 */
#include "engine/gfx/line_breaks.hpp"

namespace quendari::gfx {
namespace {

constexpr char32_t DotBelow = 0x1037;
constexpr char32_t Virama = 0x1039;
constexpr char32_t Asat = 0x103A;
constexpr char32_t NoBreakSpace = 0x00A0;
constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr char32_t WordJoiner = 0x2060;

constexpr std::u32string_view Closers = U"\u104A\u104B.,:;!?%)]}\u2026\u2019\u201D";
constexpr std::u32string_view Openers = U"([{\u2018\u201C";
constexpr std::u32string_view Dashes = U"-/\u2013\u2014";

bool IsAmong(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool IsDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= 0x1040 && character <= 0x1049);
}

/// Consonants, independent vowels, digits, and the signs that are words in themselves.
bool CanOpenSyllable(char32_t character) {
    return (character >= 0x1000 && character <= 0x102A) || (character >= 0x1040 && character <= 0x1055);
}

/// A consonant that is killed by an asat, or has another stacked under it, ends the syllable before it.
bool IsFinalConsonant(std::u32string_view text, std::size_t index) {
    std::size_t next = index + 1;
    // A dot below may stand between the consonant and its asat, as in U+1014 U+1037 U+103A.
    while (next < text.size() && (text[next] == DotBelow || IsInvisible(text[next]))) {
        ++next;
    }
    return next < text.size() && (text[next] == Asat || text[next] == Virama);
}

// Reads the character before, so index must be at least 1. In U+1019 U+103C U+1014 U+103A U+1019
// U+102C a new syllable starts at the second U+1019: the signs cannot open one, and U+1014 is
// killed by the asat.
bool ContinuesSyllable(std::u32string_view text, std::size_t index) {
    return IsMyanmar(text[index]) &&
           (!CanOpenSyllable(text[index]) || text[index - 1] == Virama || IsFinalConsonant(text, index));
}

} // namespace

bool IsMyanmar(char32_t character) {
    return (character >= 0x1000 && character <= 0x109F) || (character >= 0xA9E0 && character <= 0xA9FF) ||
           (character >= 0xAA60 && character <= 0xAA7F);
}

bool IsInvisible(char32_t character) {
    return (character >= ZeroWidthSpace && character <= 0x200F) || character == WordJoiner ||
           (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF;
}

bool IsBlank(char32_t character) {
    return character <= U' ' || character == ZeroWidthSpace;
}

Break BreakBefore(std::u32string_view text, std::size_t index) {
    if (index == 0) {
        return Break::Never;
    }
    const char32_t before = text[index - 1];
    const char32_t after = text[index];
    // Comes first, so a line starts after a newline even if a space or another newline follows.
    if (before == U'\n') {
        return Break::Forced;
    }
    // Tested ahead of the blank before it, so in a run of spaces the break falls after the last.
    if (IsBlank(after) || IsInvisible(after) || IsAmong(Closers, after)) {
        return Break::Never;
    }
    if (IsBlank(before)) {
        return Break::Word;
    }
    if (ContinuesSyllable(text, index) || IsAmong(Openers, before)) {
        return Break::Never;
    }
    // Ahead of the dash rule, so 10-20 is not split like a hyphenated word.
    if (before == WordJoiner || before == NoBreakSpace || after == NoBreakSpace || IsDigit(after)) {
        return Break::Letter;
    }
    // A dash after a blank or at the start of the text, as in -x, gives no word break.
    if (IsAmong(Dashes, before) && index > 1 && !IsBlank(text[index - 2])) {
        return Break::Word;
    }
    return IsMyanmar(before) || IsMyanmar(after) ? Break::Syllable : Break::Letter;
}

} // namespace quendari::gfx
