#include "net/session/name_filter.hpp"

#include "base/text.hpp"
#include "base/utf8.hpp"

#include <algorithm>
#include <iterator>

namespace quendari::NameFilter {
namespace {

/// In skeleton form.
constexpr std::string_view Blocked[] = {
    "fuck",   "shit",  "cunt",   "bitch", "whore", "slut", "pussy", "penis", "asshole",
    "nigger", "nigga", "faggot", "လီး",    "လိုး",    "စဖုတ်",  "လဥကြီး", "ဖာသည်",  "မအေဘေး",
};

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

/// The Burmese block is kept whole, so that a blocked word keeps its vowel signs and tone marks; every other mark,
/// sign and piece of punctuation falls away and cannot keep a word's letters apart.
bool KeptInSkeleton(char32_t c) {
    return (c >= 0x1000 && c <= 0x109F) || Utf8::IsLetterOrDigit(c);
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

/// What is left of a name once capitals, separators and look-alike digits are seen through. Capitals of every script
/// count, so that neither a Kelvin sign nor a dotted capital I hides a word's k or i.
std::string Skeleton(std::string_view name) {
    std::string skeleton;
    for (const char32_t c : Utf8::Decode(name))
        if (const char32_t small = Utf8::ToLower(c); KeptInSkeleton(small)) Utf8::Append(skeleton, ReadAsLetter(small));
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
