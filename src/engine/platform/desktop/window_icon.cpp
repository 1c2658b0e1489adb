/*
 * Decodes a PNG resource with stb_image and hands the pixels to SDL as the window's icon.
 */
#include "engine/platform/desktop/window_icon.hpp"

#include "base/maths.hpp"
#include "base/resources.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <SDL.h>
#include <stb/stb_image.h>

#include <memory>

namespace quendari::platform {

void SetWindowIcon(SDL_Window& window, std::string_view resource) {
    const std::string png = Resources::Load(resource).value_or("");
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), Count(png), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!pixels) return;

    // Forcing four channels makes each row `width * 4` bytes. The surface borrows `pixels`, which
    // must outlive it; SDL keeps its own copy of the icon, so the surface can go.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&window, icon);
    SDL_FreeSurface(icon);
}

} // namespace quendari::platform
