#pragma once

#include <emscripten/val.h>

namespace quendari::platform {

/// One of the objects through which the page serves the game: "screen", "keyboard", "frames", "storage" or "audio".
/// Each is the class of that name in web/js.
inline emscripten::val Page(const char* service) {
    return emscripten::val::module_property("page")[service];
}

} // namespace quendari::platform
