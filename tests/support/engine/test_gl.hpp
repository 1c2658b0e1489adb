#pragma once

namespace quendari::gfx {
class Canvas;
}

namespace quendari {

/// The test program's one canvas. The first call opens an off-screen GL context, which stays current from then on.
gfx::Canvas& TestCanvas();

} // namespace quendari
