/*
 * Joins Latin words to the Burmese after them in a single pass over the UTF-8 bytes, editing the
 * string in place.
 */
#include "art/kit/script_runs.hpp"

#include "base/utf8.hpp"

namespace quendari::ScriptRuns {
namespace {

/// Returns by how many bytes the text grew.
std::size_t Splice(std::string& text, std::size_t at, std::size_t removed, char32_t character) {
    // With removed at 0 this is a plain insertion. A word joiner takes three bytes, so the text
    // grows by 3; a no-break space takes two and replaces one, so it grows by 1.
    std::string encoded;
    Utf8::Append(encoded, character);
    text.replace(at, removed, encoded);
    return encoded.size() - removed;
}

} // namespace

bool IsMyanmar(char32_t c) {
    return (c >= 0x1000 && c <= 0x109F) || (c >= 0xA9E0 && c <= 0xA9FF) || (c >= 0xAA60 && c <= 0xAA7F);
}

bool IsLatinLetter(char32_t c) {
    // The accented range also holds the multiplication and division signs, which are not letters.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != U'×' && c != U'÷');
}

std::string Fix(std::string text) {
    constexpr std::size_t None = std::string::npos;
    // Digits and punctuation change neither variable, so in "A 1" followed by Burmese the space
    // after A is still the one replaced.
    bool afterLatin = false;
    std::size_t space = None;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t at = next;
        const char32_t character = Utf8::Next(text, next);
        if (IsLatinLetter(character)) {
            afterLatin = true;
            space = None;
        } else if (afterLatin && character == ' ' && space == None) {
            space = at;
        } else if (afterLatin && IsMyanmar(character)) {
            // The edit lies before next, so next must move by the same growth or it would point
            // into the character just read.
            next += space == None ? Splice(text, at, 0, WordJoiner) : Splice(text, space, 1, NoBreakSpace);
            afterLatin = false;
        }
    }
    return text;
}

} // namespace quendari::ScriptRuns
