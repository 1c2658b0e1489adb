/*
 * Decodes, encodes and measures UTF-8. `Next` is the one decoder: the walks over text here rely on
 * it to advance at least one byte, so they end even on broken input. `Append` is the matching
 * encoder, and the two share the tables of smallest characters and lead marks.
 */
#include "base/utf8.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quendari::Utf8 {
namespace {

/// Indexed by the number of continuation bytes.
constexpr char32_t SmallestCharacter[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned LeadMark[] = {0, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    // The offset passes the lead byte before any check. A bad sequence therefore costs one byte,
    // and decoding starts afresh at the byte after it.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Refuses a stray continuation byte, a lead no character can have, and a sequence that the end
    // of the text cuts off.
    if (lead < 0xC0 || lead > 0xF4 || more > text.size() - offset) return Replacement;

    char32_t value = lead - LeadMark[more];
    for (const char byte : text.substr(offset, more)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        value = value << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for zero, which is below 0x80, and also surrogates.
    if (value < SmallestCharacter[more] || !IsCharacter(value)) return Replacement;
    offset += more;
    return value;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = Replacement;
    // Searches down for the length. U+20AC is below 0x10000 but not below 0x800, so it takes two
    // continuation bytes: E2 82 AC. The zero entry stops the search.
    int more = 3;
    while (character < SmallestCharacter[more]) --more;
    text += static_cast<char>(LeadMark[more] | character >> (6 * more));
    while (more-- > 0) text += static_cast<char>(0x80 | (character >> (6 * more) & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += Next(text, at);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

bool IsValid(std::string_view text) {
    // Most of what is checked is ASCII, eight bytes of which are read as one word. A request of 400 KiB came to
    // milliseconds of the server's network thread a character at a time.
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    for (std::size_t at = 0; at < text.size();) {
        // With fewer than eight bytes left the word keeps its high bits, which sends the tail to
        // the decoder.
        std::uint64_t word = HighBits;
        if (text.size() - at >= sizeof word) std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & HighBits) == 0) {
            at += sizeof word;
            continue;
        }
        const std::size_t start = at;
        // A genuine U+FFFD in the text takes three bytes, so only a replacement that moved one
        // byte marks an error.
        if (Next(text, at) == Replacement && at == start + 1) return false;
    }
    return true;
}

std::string Repair(std::string_view text) {
    return IsValid(text) ? std::string(text) : Encode(Decode(text));
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t at = 0; at < text.size();) units += Utf16Units(Next(text, at));
    return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        units -= Utf16Units(Next(text, at));
        // A character that would overshoot is left out whole: with one unit left, a two-unit
        // character gives -1 and the text ends before it.
        if (units < 0) return text.substr(0, start);
    }
    return text;
}

bool IsSpace(char32_t character) {
    constexpr std::u32string_view Spaces = U" \t\n\v\f\r\x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    return Spaces.find(character) != std::u32string_view::npos || (character >= 0x2000 && character <= 0x200A);
}

std::string_view Trim(std::string_view text) {
    // Both ends start at the end of the text, so text of nothing but spaces gives an empty view.
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (IsSpace(Next(text, at))) continue;
        first = std::min(first, start);
        end = at;
    }
    return text.substr(first, end - first);
}

} // namespace quendari::Utf8
