#pragma once

#include <string>

/// The machine that the program runs on.
namespace quendari::platform {

struct Device {
    bool isBrowser = false;
    bool isPhone = false; ///< A phone or a tablet.
    int memoryMegabytes = 0;
};

[[nodiscard]] Device ThisDevice();

/// Where saves and preferences live: `$XDG_DATA_HOME/quendari`, or in the browser a folder that holds what the last
/// visit flushed. It may not exist yet.
[[nodiscard]] std::string DataFolder();

/// Gives back to the system what the heap keeps of memory freed since. Worth its few milliseconds after much has been
/// freed at once, such as a game's table or a 3D picture: a software GL driver keeps its textures on the heap too, and
/// the allocator would otherwise hold the freed pages for later.
void ReturnFreeMemory();

/// Call once at start-up. Makes each large block of the heap a mapping of its own, which goes back to the system as
/// soon as it is freed. A software GL driver keeps textures and render targets on the heap: once the allocator has
/// taken them into its arena, a freed picture between two live ones could never be given back.
void GiveLargeBlocksBack();

namespace WebFiles {
/// Copies what changed in the data folder to the browser's storage before it returns, or throws FileError.
/// Does nothing on the desktop.
void Flush();
} // namespace WebFiles

} // namespace quendari::platform
