/*
 * Turns places on the flat board layout into points on the 3D board: each function finds a share
 * of the side and passes it through FacePoint.
 */
#include "screens/table/board_places.hpp"

#include "art/stage/stage_sizes.hpp"

namespace quendari {

Vec3 FacePoint(Vec2 share) {
    return Stage::BoardPoint(share * Stage::Units);
}

Vec3 TileWorld(int square) {
    return FacePoint(BoardLayout::TileRect(square).Centre());
}

BuildingPlot BandLot(int square) {
    using BoardLayout::Side;
    // Measured from the tile's inner edge, the one towards the centre: y for the bottom row,
    // Bottom() for the top one.
    constexpr float Inset = 0.07f * BoardLayout::Depth;
    const Rect tile = BoardLayout::TileRect(square);
    const Vec2 middle = tile.Centre();
    switch (BoardLayout::SideOf(square)) {
    case Side::Bottom: return {FacePoint({middle.x, tile.y + Inset}), gfx::Right};
    case Side::Left: return {FacePoint({tile.Right() - Inset, middle.y}), gfx::Forward};
    case Side::Top: return {FacePoint({middle.x, tile.Bottom() - Inset}), gfx::Right};
    case Side::Right: break;
    }
    return {FacePoint({tile.x + Inset, middle.y}), gfx::Forward};
}

} // namespace quendari
