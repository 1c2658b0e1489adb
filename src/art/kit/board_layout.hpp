#pragma once

#include "base/geometry.hpp"

/// The ring of squares that the 2D and the 3D board share, numbered clockwise from the bottom right corner. Lengths
/// are fractions of the board's side, from its top left corner.
namespace quendari::BoardLayout {

inline constexpr int SquaresPerSide = 10;
inline constexpr int SquareCount = 4 * SquaresPerSide;

/// The board's side and a corner's, in tile widths.
inline constexpr float Units = 13;
inline constexpr float CornerRatio = 2;
inline constexpr float TileWidth = 1 / Units;
inline constexpr float Depth = CornerRatio / Units;

enum class Side { Bottom, Left, Top, Right };

constexpr bool IsCorner(int squareIndex) {
    return squareIndex % SquaresPerSide == 0;
}

/// A corner belongs to the side that begins with it.
constexpr Side SideOf(int squareIndex) {
    return static_cast<Side>(Wrap(squareIndex, SquareCount) / SquaresPerSide);
}

constexpr Rect TileRect(int squareIndex) {
    constexpr float Far = 1 - Depth;
    const int step = Wrap(squareIndex, SquaresPerSide);
    const float length = step == 0 ? Depth : TileWidth;
    const float rising = step == 0 ? 0 : Depth + static_cast<float>(step - 1) * TileWidth;
    const float falling = Far - static_cast<float>(step) * TileWidth;
    switch (SideOf(squareIndex)) {
    case Side::Bottom: return {falling, Far, length, Depth};
    case Side::Left: return {0, falling, Depth, length};
    case Side::Top: return {rising, 0, length, Depth};
    case Side::Right: return {Far, rising, Depth, length};
    }
    return {};
}

} // namespace quendari::BoardLayout
