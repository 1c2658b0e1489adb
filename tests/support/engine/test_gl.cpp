#include "support/engine/test_gl.hpp"

#include "engine/gfx/canvas.hpp"
#include "engine/platform/window.hpp"

namespace quendari {

gfx::Canvas& TestCanvas() {
    struct Gl {
        std::unique_ptr<platform::Window> window = platform::Window::Open({.offscreen = true});
        gfx::Canvas canvas;
    };
    // Never closed: textures in static caches are destroyed later than any static of ours.
    static Gl& gl = *new Gl;
    return gl.canvas;
}

} // namespace quendari
