#pragma once

#include <string>
#include <string_view>

/// Makes a typed name fit to be shown on other people's phones.
namespace quendari::NameFilter {

/// In UTF-16 code units.
inline constexpr int MaxLength = 24;

/// The name without markup, control characters and stray spaces, cut to `MaxLength`. Empty when nothing is left or
/// when it holds a blocked word, however disguised; the caller then uses a default name.
std::string Clean(std::string_view name);

} // namespace quendari::NameFilter
