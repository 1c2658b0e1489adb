/*
 * Answers with one fixed absolute path, ending in a slash.
 */
#include "base/resources.hpp"

namespace quendari::Resources {

std::string Folder() {
    return "/resources/";
}

} // namespace quendari::Resources
