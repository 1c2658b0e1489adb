/*
 * Goes two levels up from the running program: /opt/game/bin/app gives /opt/game/share/quendari/.
 * A failed lookup gives the relative share/quendari/.
 */
#include "base/resources.hpp"

#include <filesystem>

namespace quendari::Resources {

std::string Folder() {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return (program.parent_path().parent_path() / "share/quendari/").string();
}

} // namespace quendari::Resources
