#include "core/data/keyword.hpp"

#include <algorithm>

namespace quendari {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Space);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

} // namespace

bool SameKeyword(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<int> FindKeyword(std::span<const std::string_view> keywords, std::string_view raw) {
    const std::string_view wanted = Trimmed(raw);
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (SameKeyword(keywords[i], wanted)) return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace quendari
