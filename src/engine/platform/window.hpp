#pragma once

#include "engine/platform/keyboard.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace quendari::platform {

/// What notches and rounded corners take from each edge, in device pixels.
struct SafeInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SafeInsets&) const = default;
};

struct WindowMetrics {
    int width = 0; ///< In device pixels.
    int height = 0;
    float pixelRatio = 1; ///< Device pixels to one of the system's points: 2 on a typical HiDPI screen.
    float dpi = 96;
    SafeInsets safeArea;

    bool operator==(const WindowMetrics&) const = default;
};

struct WindowOptions {
    std::string title;
    int width = 0; ///< 0 picks a size that suits the screen. The browser always fills the page.
    int height = 0;
    /// Only a GL context, for tests and tools: nothing is shown and no display is needed. Draw into textures.
    bool offscreen = false;
    std::string icon = "Icon.png"; ///< A resource. The browser shows its page's icon.
};

/// There is no display or no OpenGL ES 3. The message is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's one window. Its OpenGL ES 3.0 context is current on the main thread for as long as it lives;
/// framebuffer 0 has 8 stencil bits and 24 depth bits, is not multisampled and does no sRGB conversion.
class Window : public Keyboard {
public:
    /// Throws WindowError.
    [[nodiscard]] static std::unique_ptr<Window> Open(const WindowOptions& options);

    [[nodiscard]] virtual WindowMetrics Metrics() const = 0;
    /// Minimised, or in a background tab.
    [[nodiscard]] virtual bool IsHidden() const = 0;

    virtual void SetTitle(const std::string& title) = 0;
};

} // namespace quendari::platform
