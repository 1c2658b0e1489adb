/*
 * Works out, in percent of a tile, where its text, art, band marks, landmark picture and tokens
 * lie. Strip turns a depth measured from the edge facing the board's centre into a rectangle for
 * any of the four sides, and the edge functions build on it. OnBoard converts such a zone to
 * fractions of the board's side. TokenZone picks the area that tokens share, and SlotCentre
 * spreads them over it. The functions hold no state, so results depend on the arguments alone.
 */
#include "screens/table/tile_geometry.hpp"

#include <algorithm>

namespace quendari {
namespace {

using BoardLayout::Side;

constexpr float PictureFill = 0.94f;
constexpr float TokenRoom = 0.3f * BoardLayout::TileWidth;

/// How close tokens may crowd, as a share of their gap.
constexpr float TightestStep = 0.72f;

/// A strip of an edge tile, `depth` from the edge that faces the board's centre.
Rect Strip(Side side, float depth, float thickness, float along = 0, float length = 100) {
    // On the left side the inner edge is the tile's right one: depth 0 and thickness 20 give x =
    // 80, so the strip ends at 100.
    const float fromOuterEdge = 100 - depth - thickness;
    switch (side) {
    case Side::Bottom: return {along, depth, length, thickness};
    case Side::Left: return {fromOuterEdge, along, thickness, length};
    case Side::Top: return {along, fromOuterEdge, length, thickness};
    case Side::Right: return {depth, along, thickness, length};
    }
    return {};
}

bool LandmarkInFront(const TileGeometry& tile) {
    return tile.side == Side::Bottom && !tile.corner;
}

float LandmarkShare(const TileGeometry& tile) {
    return tile.corner ? 0.58f : 0.45f;
}

Rect FarPart(Rect zone, float share) {
    return {zone.x, zone.y, zone.width, zone.height * share};
}

Rect NearPart(Rect zone, float share) {
    return {zone.x, zone.y + zone.height * (1 - share), zone.width, zone.height * share};
}

} // namespace

Rect TileGeometry::OnBoard(Rect zone) const {
    const Vec2 percent = rect.Size() / 100;
    return {rect.x + zone.x * percent.x, rect.y + zone.y * percent.y, zone.width * percent.x, zone.height * percent.y};
}

TileZones Zones(Side side, float band, bool corner, bool landmark, float cornerText) {
    // Corners ignore side and band: the text takes the top and the art the rest.
    if (corner) return {{0, 0, 100, cornerText}, {0, cornerText, 100, 100 - cornerText}};
    const bool lying = side == Side::Left || side == Side::Right;
    // With band 20 and share 40, the text covers depths 20 to 60 and the art 60 to 100.
    const float share = lying && !landmark ? 50 : 40;
    return {Strip(side, band, share), Strip(side, band + share, 100 - band - share)};
}

Rect PlaceEdge(Side side, float thickness) {
    return Strip(side, 0, thickness);
}

Rect PlaceEdgeInner(Side side, float barThickness, float lineThickness) {
    return Strip(side, barThickness - lineThickness, lineThickness);
}

Rect PlaceOnBand(Side side, float band, float along, float length, float cross) {
    // Half of the unused depth goes on either side: band 20 and cross 0.5 give a mark 10 thick
    // starting at depth 5.
    return Strip(side, (1 - cross) * band / 2, band * cross, along, length);
}

Rect LandmarkZone(const TileGeometry& tile) {
    return (LandmarkInFront(tile) ? NearPart : FarPart)(tile.art, LandmarkShare(tile));
}

Rect PieceZone(const TileGeometry& tile) {
    // The complement of the share in LandmarkZone, taken from the opposite end, so the two zones
    // meet without overlapping.
    return (LandmarkInFront(tile) ? FarPart : NearPart)(tile.art, 1 - LandmarkShare(tile));
}

PicturePlacement PlacePicture(const TileGeometry& tile, float aspect) {
    constexpr float Margin = 0.03f;
    const Rect& art = tile.art;
    const Vec2 room = tile.OnBoard(art).Size();

    // From here on, in shares of the art zone.
    const float height =
        std::min(tile.corner ? LandmarkShare(tile) : 1 - 2 * Margin, room.x * PictureFill / aspect / room.y);
    // Shares of the art zone have different units across and down, so the aspect ratio must go
    // through the board sizes in `room`.
    const float width = height * room.y * aspect / room.x;
    const float top = LandmarkInFront(tile) ? 1 - height - Margin : Margin;
    const float free = 1 - height - 2 * Margin;

    PicturePlacement placement;
    placement.picture = {art.x + art.width * (1 - width) / 2, art.y + art.height * top, art.width * width,
                         art.height * height};
    // The free share already excludes a margin at the picture's outer side and one between picture
    // and tokens. If it is too shallow, `tokens` stays empty and TokenZone falls through to its
    // later cases.
    if (free * room.y >= TokenRoom) placement.tokens = (LandmarkInFront(tile) ? FarPart : NearPart)(art, free);
    return placement;
}

Rect TokenZone(const TileGeometry& tile, bool jailed, bool on3D) {
    if (on3D && tile.landmark) return PieceZone(tile);
    if (!on3D && !tile.tokens2D.IsEmpty()) return tile.tokens2D;
    if (!tile.cell.IsEmpty()) return jailed ? tile.cell : tile.visit;
    return tile.art;
}

Vec2 SlotCentre(Rect area, int slot, int count, float gap) {
    // A count of zero would otherwise divide by zero below.
    count = std::max(count, 1);
    const bool wide = area.width >= area.height;
    // With gap 0.03, an area 0.1 by 0.06 holds four tokens in one row, as 4 * 0.03 * 0.72 =
    // 0.0864; five need 0.108 and go into two columns.
    const bool fitsOneLine = std::max(area.width, area.height) >= count * gap * TightestStep;
    const int columns = !fitsOneLine ? 2 : wide ? count : 1;
    const int rows = (count + columns - 1) / columns;

    const int row = slot / columns;
    // An incomplete last row is centred by its own length: the fifth token in two columns sits
    // alone in the middle.
    const int inRow = std::min(columns, count - row * columns);
    const float stepX = Clamp(area.width / columns, TightestStep * gap, gap);
    const float stepY = Clamp(area.height / rows, TightestStep * gap, gap);
    return area.Centre() + Vec2{stepX * (slot % columns - (inRow - 1) / 2.0f), stepY * (row - (rows - 1) / 2.0f)};
}

} // namespace quendari
