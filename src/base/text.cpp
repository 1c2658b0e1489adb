/*
 * Text helpers that work on bytes and know nothing of multi-byte characters. Case changes and
 * white-space tests touch ASCII alone, so UTF-8 letters pass through unaltered. Trimming and
 * splitting return views into the caller's text, which must outlive them. The parsers trim first,
 * then demand that the whole remainder be consumed.
 */
#include "base/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quendari {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return shifted;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus, so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string Fixed(double value, int decimals) {
    // The first call only measures. The second writes its terminating zero onto the string's own,
    // hence the size plus one.
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, value)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // An empty `part` is found at 0 for ever without shortening the text, so it replaces nothing.
    for (std::size_t at = 0; !part.empty() && (at = text.find(part)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::string number(Trim(text));
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // An empty text needs its own test, as `end` then equals both start and finish.
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace quendari
