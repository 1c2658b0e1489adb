#include "engine/platform/system.hpp"

#include <SDL.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quendari::platform {

Device ThisDevice() {
    return {.isBrowser = false, .isPhone = false, .memoryMegabytes = SDL_GetSystemRAM()};
}

std::string DataFolder() {
    // The XDG rules say that a relative path is to be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/quendari";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/quendari";
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    // Fixing the threshold stops glibc from raising it to the size of each large block freed. A heap that may keep
    // 8 MiB unused at its top does not shrink and grow again with every frame's working memory.
    constexpr int MappedFrom = 256 << 10;
    constexpr int KeptAtTop = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
    mallopt(M_TRIM_THRESHOLD, KeptAtTop);
#endif
}

void WebFiles::Flush() {}

} // namespace quendari::platform
