/*
 * Divides the screen between board and panel. A room wider than it is high puts the panel beside
 * the board, otherwise below, and 3D gives the board the space that a square would leave.
 */
#include "screens/table/table_layout.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr float NarrowestPanel = 330;
constexpr float TallestPanelBelow = 760;

// The board is as large as the height allows while the narrowest panel still fits. A 1200 by 800
// room with a gap of 24 gives a side of 752 and a panel 376 wide.
TableLayout Beside2D(Vec2 room, float gap) {
    const float side = std::min(room.y - 2 * gap, room.x - NarrowestPanel - 3 * gap);
    return {true, gap, {side, side}, {Clamp(room.x - side - 3 * gap, NarrowestPanel, 500), side}};
}

TableLayout Beside3D(Vec2 room, float gap, bool compact) {
    const float panelWidth = Clamp(room.x * 0.27f, NarrowestPanel, compact ? 400 : 460);
    return {true, gap, {room.x - panelWidth - 2 * gap, room.y}, {panelWidth, room.y - 2 * gap}};
}

// In 2D the panel takes the height the square leaves: 400 by 900 with a gap of 12 gives a 376
// board and a 488 panel.
TableLayout Below(Vec2 room, float gap, bool on3D) {
    const float panelHeight = Clamp(room.y * 0.42f, 380, TallestPanelBelow);
    const Vec2 left{room.x - 2 * gap, room.y - panelHeight - 3 * gap};
    const float side = std::min(left.x, left.y);
    const float panelWidth = std::min(left.x, std::max(1.2f * side, NarrowestPanel));
    if (on3D) return {false, gap, left, {panelWidth, panelHeight}};
    // On a tall phone the square board leaves height over, which the panel needs for its cards.
    return {false, gap, {side, side}, {panelWidth, std::min(panelHeight + left.y - side, TallestPanelBelow)}};
}

} // namespace

TableLayout TableLayout::For(Vec2 room, bool compact, bool on3D) {
    const float gap = compact ? 12 : 24;
    if (room.x <= room.y) return Below(room, gap, on3D);
    return on3D ? Beside3D(room, gap, compact) : Beside2D(room, gap);
}

} // namespace quendari
