/*
 * Wraps POSIX calls so that a descriptor closes when its scope ends, and failed reads, writes,
 * renames and removals throw with the text of errno. Both writers first make the folders on the
 * path, then write until no bytes are left. WriteSafely depends on a fixed order after that: sync
 * the sibling, rename it, sync the folder.
 */
#include "base/files.hpp"

#include "base/text.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendari::Files {
namespace {

[[noreturn]] void Fail(const std::string& path) {
    // Call this before anything else can change errno.
    throw FileError(Cat(path, ": ", std::strerror(errno)));
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = 0)
        : _id(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (IsOpen()) close(_id);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _id >= 0; }
    bool Sync() const { return fsync(_id) == 0; }

    bool ReadAll(std::string& bytes) const {
        char block[16384];
        // A count of 0 is the end of the file. An interrupted call gives -1 with EINTR, adds
        // nothing and is tried again.
        for (ssize_t count = 0; (count = read(_id, block, sizeof block)) != 0;) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take only a part: if 60 of 100 bytes go, the next round offers the last
            // 40.
            const ssize_t count = write(_id, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int _id;
};

/// A failure shows when the file is opened.
void MakeFoldersFor(const std::string& path) {
    // Starting at 1 skips a leading slash, and the part after the last slash is left as the file's
    // name: /a/b/c makes /a, then /a/b.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

/// Makes a rename durable. Not every file system can, and the file is whole either way.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Keeping the slash makes the folder of /x come out as / and not as empty text.
    const Descriptor folder(slash == std::string::npos ? "." : path.substr(0, slash + 1), O_RDONLY);
    if (folder.IsOpen()) folder.Sync();
}

} // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    // ENOTDIR means that a file stands where the path needs a folder. Other failures throw, so an
    // unreadable file is not taken for a missing one.
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    std::string bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes)) Fail(path);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    MakeFoldersFor(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file.IsOpen() || !file.WriteAll(bytes)) Fail(path);
}

void WriteSafely(const std::string& path, std::string_view bytes) {
    MakeFoldersFor(path);
    const std::string temporary = Cat(path, TemporarySuffix);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The bytes must reach the disk before the rename, or a crash could leave `path` naming an
    // incomplete file. A failure here leaves `path` untouched.
    if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync()) Fail(temporary);
    Rename(temporary, path);
    SyncFolderOf(path);
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to);
}

void Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path);
}

} // namespace quendari::Files
