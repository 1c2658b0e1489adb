/*
 * Reads a shipped file by joining its path to the folder, turning a FileError into no result.
 */
#include "base/resources.hpp"

#include "base/files.hpp"
#include "base/text.hpp"

namespace quendari::Resources {

std::optional<std::string> Load(std::string_view path) {
    try {
        return Files::Read(Cat(Folder(), path));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace quendari::Resources
