/*
 * Stores named byte strings, either as files of one folder or in a map in memory. The recovery and
 * erasing shared by both are built on their reads and removals. The folder version reports each
 * change through a callback, which runs only after the file operation has returned without
 * throwing.
 */
#include "base/storage.hpp"

#include "base/text.hpp"

namespace quendari {

std::optional<std::string> Storage::ReadOrRecover(std::string_view name) const {
    // The temporary file counts only when there is none under the proper name.
    if (auto bytes = Read(name)) return bytes;
    return Read(Cat(name, Files::TemporarySuffix));
}

void Storage::Erase(std::string_view name) {
    // In this order, a crash in between cannot bring a stale temporary file back to life.
    Remove(Cat(name, Files::TemporarySuffix));
    Remove(name);
}

FolderStorage::FolderStorage(std::string folder, std::function<void()> changed)
    : _folder(std::move(folder)), _changed(std::move(changed)) {
    if (!_folder.ends_with('/')) _folder += '/';
    // Calling an empty std::function throws, so a callback that does nothing takes its place.
    if (!_changed) _changed = [] {};
}

std::string FolderStorage::PathOf(std::string_view name) const {
    // A slash would lead out of the flat folder, so "a/b" is refused.
    if (Contains(name, "/")) throw FileError(Cat(name, ": not a file name"));
    return Cat(_folder, name);
}

std::optional<std::string> FolderStorage::Read(std::string_view name) const {
    return Files::Read(PathOf(name));
}

void FolderStorage::Write(std::string_view name, std::string_view bytes) {
    Files::WriteSafely(PathOf(name), bytes);
    _changed();
}

void FolderStorage::Rename(std::string_view from, std::string_view to) {
    Files::Rename(PathOf(from), PathOf(to));
    _changed();
}

void FolderStorage::Remove(std::string_view name) {
    Files::Remove(PathOf(name));
    _changed();
}

void MemoryStorage::RequireWritable(std::string_view name) const {
    if (readOnly) throw FileError(Cat(name, ": Read-only file system"));
}

std::optional<std::string> MemoryStorage::Read(std::string_view name) const {
    const auto file = files.find(name);
    if (file == files.end()) return std::nullopt;
    return file->second;
}

void MemoryStorage::Write(std::string_view name, std::string_view bytes) {
    RequireWritable(name);
    files[std::string(name)] = bytes;
}

void MemoryStorage::Rename(std::string_view from, std::string_view to) {
    // A copy, taken before the removal, so renaming a file to its own name keeps its contents.
    const auto bytes = Read(from);
    if (!bytes) throw FileError(Cat(from, ": No such file or directory"));
    Remove(from);
    Write(to, *bytes);
}

void MemoryStorage::Remove(std::string_view name) {
    RequireWritable(name);
    files.erase(std::string(name));
}

} // namespace quendari
