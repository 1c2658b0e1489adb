#include "net/session/name_filter.hpp"

#include "base/text.hpp"
#include "base/utf8.hpp"

#include <algorithm>

namespace quendari::NameFilter {
namespace {

/// In skeleton form.
constexpr std::string_view Blocked[] = {
    "fuck",   "shit",  "cunt",   "bitch", "whore", "slut", "pussy", "penis", "asshole",
    "nigger", "nigga", "faggot", "လီး",    "လိုး",    "စဖုတ်",  "လဥကြီး", "ဖာသည်",  "မအေဘေး",
};

struct Range {
    char32_t first;
    char32_t last;
};

/// The blocks beyond ASCII that hold no letters or digits. Whatever else a name contains counts as a letter, and so
/// keeps its neighbours apart.
constexpr Range Separators[] = {
    {0x0080, 0x00A9}, {0x00AB, 0x00B4}, {0x00B6, 0x00B9}, {0x00BB, 0x00BF},   // Latin-1 signs
    {0x00D7, 0x00D7}, {0x00F7, 0x00F7},                                       // times, divide
    {0x02D2, 0x02DF}, {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   // accents and combining marks
    {0x1680, 0x1680}, {0x1800, 0x180F},                                       // rare spaces and joiners
    {0x2000, 0x2BFF}, {0x2E00, 0x2FFF}, {0x3000, 0x3004}, {0x3008, 0x3030},   // punctuation and symbols
    {0x30FB, 0x30FB}, {0xE000, 0xF8FF}, {0xFE00, 0xFE6F}, {0xFEFF, 0xFF0F},   // private use, selectors
    {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFE0, 0x10FFFF}, // wide signs, emoji
};

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsLetterOrDigit(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    return std::none_of(std::begin(Separators), std::end(Separators),
                        [c](Range range) { return c >= range.first && c <= range.last; });
}

char32_t ReadAsLetter(char32_t c) {
    switch (c) {
    case '0': return 'o';
    case '1': return 'i';
    case '3': return 'e';
    case '4': return 'a';
    case '5': return 's';
    default: return c;
    }
}

std::string Tidy(std::string_view name) {
    std::string tidy;
    for (const char32_t c : Utf8::Decode(Utf8::Trim(name))) {
        if (IsControl(c) || c == '<' || c == '>') continue;
        if (!Utf8::IsSpace(c))
            Utf8::Append(tidy, c);
        else if (!tidy.ends_with(' '))
            tidy += ' ';
    }
    return tidy;
}

std::string Shorten(std::string name) {
    if (Utf8::Utf16Length(name) <= MaxLength) return name;
    name.resize(Utf8::Utf16Prefix(name, MaxLength).size());
    if (name.ends_with(' ')) name.pop_back();
    return name;
}

/// What is left of a name once capitals, separators and look-alike digits are seen through.
std::string Skeleton(std::string_view name) {
    std::string skeleton;
    for (const char32_t c : Utf8::Decode(ToLowerAscii(name)))
        if (IsLetterOrDigit(c)) Utf8::Append(skeleton, ReadAsLetter(c));
    return skeleton;
}

} // namespace

std::string Clean(std::string_view name) {
    std::string tidy = Shorten(Tidy(name));
    const std::string skeleton = Skeleton(tidy);
    const auto occurs = [&](std::string_view word) { return Contains(skeleton, word); };
    if (tidy == " " || std::any_of(std::begin(Blocked), std::end(Blocked), occurs)) return {};
    return tidy;
}

} // namespace quendari::NameFilter
