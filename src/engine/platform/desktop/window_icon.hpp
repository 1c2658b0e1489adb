#pragma once

#include <string_view>

struct SDL_Window;

namespace quendari::platform {

/// Shows a PNG resource in the title bar and the task list. Without it the window keeps the desktop's plain icon.
void SetWindowIcon(SDL_Window& window, std::string_view resource);

} // namespace quendari::platform
