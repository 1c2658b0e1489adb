#pragma once

#include "art/kit/board_layout.hpp"
#include "engine/gfx/scene/space.hpp"

/// The 3D board's frame, in world units. The table is at y = 0 and the board is centred on the origin, with the top
/// edge of its face towards +z, away from the player.
namespace quendari::Stage {

inline constexpr float BoardWorld = 10;
inline constexpr float BoardHalf = BoardWorld / 2;
inline constexpr float BoardThickness = 0.42f;
inline constexpr float SurfaceY = BoardThickness;
/// The width of an edge tile, in which most sizes are given.
inline constexpr float Cell = BoardWorld / BoardLayout::Units;

inline constexpr float TableSize = 64;
inline constexpr float MatWorld = 12.8f;
inline constexpr float MatThickness = 0.025f;

inline constexpr float PieceHeight = 0.88f * Cell;
inline constexpr float DieSize = 0.64f * Cell;
inline constexpr float CoinSize = 0.2f * Cell;
inline constexpr float NoteSize = 0.44f * Cell;
inline constexpr int MaxCashBundles = 24;

/// The side of the board's face in panel units.
inline constexpr float Units = 1024;

/// Where a point of the board's panel, counted from its top left corner, lies on the face.
inline Vec3 BoardPoint(Vec2 panel) {
    return {(panel.x / Units - 0.5f) * BoardWorld, SurfaceY, (0.5f - panel.y / Units) * BoardWorld};
}

} // namespace quendari::Stage
