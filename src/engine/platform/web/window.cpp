/*
 * Makes the page's canvas the program's window. The WebGL context is created and destroyed with
 * the CanvasWindow, while size, visibility and title are read from or written to the page at each
 * call, with nothing cached. Text input is handed to the page's keyboard object.
 */
#include "engine/platform/window.hpp"

#include "base/utf8.hpp"
#include "engine/platform/web/page_internal.hpp"

#include <emscripten/html5.h>

namespace quendari::platform {
namespace {

using emscripten::val;

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE CreateContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // WebGL 2 is the browser's counterpart of OpenGL ES 3.0. By default a context has depth but no
    // stencil, and is antialiased, so the last two are set explicitly to give framebuffer 0 the
    // form that Window promises.
    attributes.majorVersion = 2;
    // With an alpha channel, the page behind would show through wherever the drawn alpha is below
    // 1.
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.stencil = EM_TRUE;
    const auto context = emscripten_webgl_create_context("#canvas", &attributes);
    // Failure is a zero or negative handle. The throw leaves the CanvasWindow unbuilt, so its
    // destructor never sees such a handle.
    if (context <= 0) throw WindowError("WebGL 2 is not available.");
    emscripten_webgl_make_context_current(context);
    return context;
}

/// The page's canvas.
class CanvasWindow final : public Window {
public:
    CanvasWindow() = default;
    ~CanvasWindow() override { emscripten_webgl_destroy_context(_context); }

    WindowMetrics Metrics() const override {
        const val metrics = _screen["metrics"];
        return {.width = metrics["width"].as<int>(),
                .height = metrics["height"].as<int>(),
                .pixelRatio = metrics["pixelRatio"].as<float>(),
                .dpi = metrics["dpi"].as<float>(),
                .safeArea = {metrics["left"].as<float>(), metrics["top"].as<float>(), metrics["right"].as<float>(),
                             metrics["bottom"].as<float>()}};
    }

    bool IsHidden() const override { return val::global("document")["hidden"].as<bool>(); }
    void SetTitle(const std::string& title) override { val::global("document").set("title", title); }

    void StartTextInput(const TextInputState& state) override {
        // Turns byte positions into the UTF-16 units of JavaScript strings: in "é!" byte 2 becomes
        // unit 1. A position past the end measures the whole text.
        const auto units = [&](std::size_t bytes) { return Utf8::Utf16Length(state.text.substr(0, bytes)); };
        _keyboard.call<void>("place", state.x, state.y, state.width, state.height);
        _keyboard.call<void>("edit", static_cast<int>(state.kind), state.text, units(state.anchor), units(state.caret));
    }

    void StopTextInput() override { _keyboard.call<void>("close"); }
    std::string Clipboard() override { return {}; }
    void SetClipboard(const std::string& text) override { _keyboard.call<void>("copy", text); }

private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = CreateContext();
    val _screen = Page("screen");
    val _keyboard = Page("keyboard");
};

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions&) {
    return std::make_unique<CanvasWindow>();
}

} // namespace quendari::platform
