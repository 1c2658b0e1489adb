/*
 * Opens one SDL window with an OpenGL ES 3.0 context and answers size, title, text input and
 * clipboard calls on it. Construction follows the order of the members: Video sets the hints and
 * starts SDL's video subsystem, CreateWindow sets the GL attributes and opens the window, and the
 * context is made on that window. Destruction undoes this in reverse. RefreshMetrics stores what
 * SDL reports in `_metrics`, which Metrics returns and StartTextInput uses to convert pixels, so
 * both see the state of the last refresh.
 */
#include "engine/platform/desktop/sdl_window.hpp"

#include "engine/platform/desktop/waker.hpp"
#include "engine/platform/desktop/window_icon.hpp"

#include <SDL.h>

#include <algorithm>

namespace quendari::platform {
namespace {

constexpr SDL_Point MinimumSize{320, 240};
constexpr SDL_Point FallbackSize{1280, 720};
constexpr float ShareOfScreen = 0.85F;
constexpr float StandardDpi = 96;

[[noreturn]] void FailWithoutGl() {
    throw WindowError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}

/// Left to itself, SDL settles for a driver that shows nothing when there is no display.
const char* DriversForThisDesktop() {
    // A variable that is set but empty counts as missing.
    const auto has = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value != nullptr && *value != '\0';
    };
    // SDL tries the listed drivers in order, so with both variables set Wayland is used only if
    // X11 fails to start.
    if (has("DISPLAY")) return has("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (has("WAYLAND_DISPLAY")) return "wayland";
    throw WindowError("No display was found: the game needs an X11 or Wayland desktop.");
}

// Runs before SDL_InitSubSystem, because SDL reads some of these hints only while it starts.
void SetHints() {
    // SDL would otherwise turn SIGINT and SIGTERM into its own quit event when it finds them at
    // their default action.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A tap would otherwise arrive twice, as a finger and as a made-up mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// The largest 16:9 window that leaves a margin on the screen.
SDL_Point SizeForScreen() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return FallbackSize;
    }
    // The height limits a wide screen: 3440x1440 usable gives min(3440, 2560) = 2560, and 85% of
    // that is a window of 2176x1224.
    const auto width = static_cast<int>(ShareOfScreen * static_cast<float>(std::min(screen.w, screen.h * 16 / 9)));
    return {width, width * 9 / 16};
}

SDL_Window* CreateWindow(const WindowOptions& options) {
    // SDL reads the attributes when it creates the window and the context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Both sides must be positive; a width without a height is ignored.
    const bool sized = options.width > 0 && options.height > 0;
    const SDL_Point size = sized ? SDL_Point{options.width, options.height} : SizeForScreen();
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        FailWithoutGl();
    }
    // A window asked to be smaller than the minimum lowers it: 200x150 may shrink no further than
    // 200x150, not 320x240.
    SDL_SetWindowMinimumSize(window, std::min(size.x, MinimumSize.x), std::min(size.y, MinimumSize.y));
    return window;
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (!options.offscreen) Waker::CatchSignals();
    return std::make_unique<SdlWindow>(options);
}

SdlWindow::Video::Video(bool offscreen) {
    SetHints();
    if (offscreen) {
        // The override priority beats an SDL_VIDEODRIVER from the environment, which an ordinary
        // hint does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // SDL_GetHint also sees the environment, so a driver chosen there is kept and the display
        // variables are not consulted.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversForThisDesktop());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(std::string("No display was found: ") + SDL_GetError());
    }
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const WindowOptions& options)
    : _video(options.offscreen), _window(CreateWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    // Throwing here still destroys the members already built, which closes the window and stops
    // the video subsystem.
    if (!_context) {
        FailWithoutGl();
    }
    if (!options.offscreen) SetWindowIcon(*_window, options.icon);
    SDL_GL_SetSwapInterval(1);
    // SDL 2 turns text input on by itself on desktops, and StartTextInput would then find it
    // active before any field had the focus.
    SDL_StopTextInput();
    RefreshMetrics();
}

WindowMetrics SdlWindow::Metrics() const {
    return _metrics;
}

void SdlWindow::RefreshMetrics() {
    int widthInPoints = 0;
    SDL_GetWindowSize(_window.get(), &widthInPoints, nullptr);
    SDL_GL_GetDrawableSize(_window.get(), &_metrics.width, &_metrics.height);
    // Drawable pixels per window point: 2560 pixels across 1280 points give 2. The lower bound of
    // 1 avoids a division by zero.
    _metrics.pixelRatio = static_cast<float>(_metrics.width) / static_cast<float>(std::max(1, widthInPoints));

    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, &dpi, nullptr) == 0;
    // When the display reports no density it is estimated from the ratio, so a ratio of 2 gives
    // 192.
    _metrics.dpi = known && dpi > 0 ? dpi : StandardDpi * _metrics.pixelRatio;
}

bool SdlWindow::IsHidden() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window.get(), title.c_str());
}

void SdlWindow::StartTextInput(const TextInputState& state) {
    // SDL wants window points while the state holds device pixels: at a ratio of 2, pixel 300
    // becomes point 150.
    const auto points = [this](float pixels) { return static_cast<int>(pixels / _metrics.pixelRatio); };
    const SDL_Rect field{points(state.x), points(state.y), points(state.width), points(state.height)};
    SDL_SetTextInputRect(&field);
    // Starting again would reset an input method in the middle of a word.
    if (SDL_IsTextInputActive() == SDL_FALSE) {
        SDL_StartTextInput();
    }
}

void SdlWindow::StopTextInput() {
    SDL_StopTextInput();
}

std::string SdlWindow::Clipboard() {
    // SDL allocates this text and SDL_free must release it, which happens after the returned
    // string has been copied from it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlWindow::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace quendari::platform
