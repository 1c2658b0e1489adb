/*
 * Matches keywords and member names against known spellings, folding only ASCII case so that
 * Burmese text compares byte by byte.
 */
#include "core/data/keyword.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace quendari {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool SameKeyword(std::string_view a, std::string_view b) {
    // With both ends given, `std::equal` finds texts of different lengths unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<int> FindKeyword(std::span<const std::string_view> keywords, std::string_view raw) {
    // Only `raw` is trimmed; the table must hold bare words.
    const std::string_view wanted = Trim(raw);
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (SameKeyword(keywords[i], wanted)) return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace quendari
