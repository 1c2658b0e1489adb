#pragma once

#include "art/kit/board_layout.hpp"

namespace quendari {

/// How large the board is shown, and where. Everything on it takes its size from this.
struct BoardScale {
    float size = 600;  ///< The board's side in panel units.
    bool on3D = false; ///< It is the face of the 3D board, which brings its own pieces, buildings and landmarks.

    /// The width of an edge tile.
    [[nodiscard]] float Unit() const { return size / BoardLayout::Units; }
    /// The air between the lines of the centre, which a small board cannot afford in full.
    [[nodiscard]] float CentreGap() const { return Clamp((size - 400) * 0.08f, 6, 24); }
    /// A share of the side, within limits.
    [[nodiscard]] float Share(float share, float least, float most) const { return Clamp(size * share, least, most); }
};

} // namespace quendari
