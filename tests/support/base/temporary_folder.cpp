/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction,
 * ignoring errors there because a destructor must not throw.
 */
#include "support/base/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quendari {

TemporaryFolder::TemporaryFolder() : _path((std::filesystem::temp_directory_path() / "quendari-XXXXXX").string()) {
    if (!mkdtemp(_path.data())) throw std::runtime_error("no temporary folder");
    // Added only now, because mkdtemp needs the X's at the end of its template.
    _path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace quendari
