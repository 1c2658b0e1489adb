#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quendari {

/// A file could not be read, written, moved or removed. The text names the file and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whole-file operations by path. All but Exists throw FileError.
namespace Files {

constexpr std::string_view TemporarySuffix = ".tmp";

bool Exists(const std::string& path);
/// None when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// For output that can be made again, such as a snapshot. Makes the folder when it is missing.
void Write(const std::string& path, std::string_view bytes);
/// Writes an owner-only sibling file, syncs it and renames it over `path`, so that a crash at any moment leaves either
/// the old content or the new. Makes the folder when it is missing.
void WriteSafely(const std::string& path, std::string_view bytes);
/// Replaces `to` when it exists.
void Rename(const std::string& from, const std::string& to);
/// A missing file is no error.
void Remove(const std::string& path);

} // namespace Files
} // namespace quendari
