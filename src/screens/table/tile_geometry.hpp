#pragma once

#include "art/kit/board_layout.hpp"

/// Where things lie inside a tile. A zone is a rectangle in percent of its tile.
namespace quendari {

struct TileGeometry {
    Rect rect; ///< In fractions of the board's side.
    BoardLayout::Side side = BoardLayout::Side::Bottom;
    bool corner = false;
    bool landmark = false; ///< The square has a landmark model.
    Rect text;
    Rect art;
    Rect cell;     ///< The jail corner's zone for prisoners; empty elsewhere.
    Rect visit;    ///< The jail corner's zone for visitors.
    Rect tokens2D; ///< What the landmark picture leaves for the tokens; empty when they share the art zone with it.

    /// A zone in fractions of the board's side.
    [[nodiscard]] Rect OnBoard(Rect zone) const;
};

struct TileZones {
    Rect text;
    Rect art;
};

/// `band` is the depth of the colour band, and `cornerText` the height of a corner's text.
TileZones Zones(BoardLayout::Side side, float band, bool corner, bool landmark, float cornerText);

/// The band on the edge that faces the board's centre.
Rect PlaceEdge(BoardLayout::Side side, float thickness);

/// The shade line along the band's outer edge.
Rect PlaceEdgeInner(BoardLayout::Side side, float barThickness, float lineThickness);

/// A mark centred on the band that takes the share `cross` of its depth.
Rect PlaceOnBand(BoardLayout::Side side, float band, float along, float length, float cross);

/// On the 3D board a landmark and the pieces share the art zone.
Rect LandmarkZone(const TileGeometry& tile);
Rect PieceZone(const TileGeometry& tile);

struct PicturePlacement {
    Rect picture;
    Rect tokens; ///< Empty when too little room is left.
};

/// Stands a picture of width / height `aspect` in the art zone.
PicturePlacement PlacePicture(const TileGeometry& tile, float aspect);

/// Where a tile's tokens stand.
Rect TokenZone(const TileGeometry& tile, bool jailed, bool on3D);

/// The centre of one of `count` tokens that share `area`, ideally `gap` apart: in a row, a column or two columns.
Vec2 SlotCentre(Rect area, int slot, int count, float gap);

} // namespace quendari
