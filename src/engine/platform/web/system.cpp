/*
 * Answers from properties of the page's screen and storage objects. The calls that return heap
 * memory to the system have nothing to do here.
 */
#include "engine/platform/system.hpp"

#include "base/files.hpp"
#include "engine/platform/web/page_internal.hpp"

namespace quendari::platform {

Device ThisDevice() {
    const emscripten::val screen = Page("screen");
    return {.isBrowser = true,
            .isPhone = screen["isPhone"].as<bool>(),
            .memoryMegabytes = screen["memoryMegabytes"].as<int>()};
}

std::string DataFolder() {
    return Page("storage")["folder"].as<std::string>();
}

void ReturnFreeMemory() {} // The page's memory only ever grows.

void GiveLargeBlocksBack() {}

void WebFiles::Flush() {
    // The page reports failure as text, not as an exception; an empty string means that the flush
    // succeeded.
    const auto problem = Page("storage").call<std::string>("flush");
    if (!problem.empty()) throw FileError("The browser's storage: " + problem);
}

} // namespace quendari::platform
