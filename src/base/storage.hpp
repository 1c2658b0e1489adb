#pragma once

#include "base/files.hpp"

#include <functional>
#include <map>

namespace quendari {

/// The player's files, by name. Failures throw FileError.
class Storage {
public:
    virtual ~Storage() = default;

    /// None when there is no such file.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// All or nothing, and readable by the owner only.
    virtual void Write(std::string_view name, std::string_view bytes) = 0;
    virtual void Rename(std::string_view from, std::string_view to) = 0;
    /// A missing file is no error.
    virtual void Remove(std::string_view name) = 0;

    /// The file or, when only that exists, the temporary file of a write that was cut short.
    std::optional<std::string> ReadOrRecover(std::string_view name) const;
    /// Removes the file and that temporary file.
    void Erase(std::string_view name);
};

/// Files in one folder, which is made at the first write.
class FolderStorage final : public Storage {
public:
    /// `changed` is called after each change: the browser then copies the folder to its lasting store.
    explicit FolderStorage(std::string folder, std::function<void()> changed = {});

    std::optional<std::string> Read(std::string_view name) const override;
    void Write(std::string_view name, std::string_view bytes) override;
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;

private:
    std::string PathOf(std::string_view name) const;

    std::string _folder;
    std::function<void()> _changed;
};

/// Files that last as long as the object.
class MemoryStorage final : public Storage {
public:
    std::map<std::string, std::string, std::less<>> files;
    /// Makes every change fail, as on a full disk.
    bool readOnly = false;

    std::optional<std::string> Read(std::string_view name) const override;
    void Write(std::string_view name, std::string_view bytes) override;
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;

private:
    void RequireWritable(std::string_view name) const;
};

} // namespace quendari
