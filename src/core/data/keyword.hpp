#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quendari {

/// Compares ASCII letters without their case, and everything else exactly.
bool SameKeyword(std::string_view a, std::string_view b);

/// The position of `raw` in `keywords`, ignoring letter case and white space at both ends.
std::optional<int> FindKeyword(std::span<const std::string_view> keywords, std::string_view raw);

} // namespace quendari
