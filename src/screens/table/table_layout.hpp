#pragma once

#include "base/geometry.hpp"

namespace quendari {

/// How the board and the side panel share the screen.
struct TableLayout {
    bool landscape = true; ///< The panel stands beside the board; otherwise below it.
    float gap = 0;
    Vec2 boardArea;
    Vec2 panel;

    /// `room` is the screen without its safe-area insets. The 2D board is square; the 3D one takes all it can get.
    static TableLayout For(Vec2 room, bool compact, bool on3D);
};

} // namespace quendari
