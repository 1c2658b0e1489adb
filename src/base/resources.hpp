#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The read-only files that ship with the game: all of assets/, and the fonts.
namespace quendari::Resources {

/// Ends with a slash, and does not depend on the working folder.
std::string Folder();

/// The bytes of a path such as "Data/board.json"; none when it is missing or unreadable.
std::optional<std::string> Load(std::string_view path);

} // namespace quendari::Resources
