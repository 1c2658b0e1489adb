#pragma once

#include "art/kit/safe_text.hpp"
#include "screens/table/caption_fit.hpp"
#include "screens/table/tile_geometry.hpp"

#include <array>

namespace quendari {

struct BoardFile;
enum class SquareType;

/// One square of the 2D board. A part that the square does not have is an empty handle.
struct Tile : TileGeometry {
    ui::Ref<> root;
    ui::Handle<SafeLabel> name;
    ui::Handle<SafeLabel> detail;
    ui::Handle<> ownerChip;
    ui::Handle<> slot; ///< Where a city's landmark stands.
    ui::Handle<> picture;
    std::array<ui::Handle<>, 4> housePips;
    ui::Handle<> hotelPip;
    std::vector<ui::Handle<>> jailBars;
    bool ownable = false;
    bool pictureTried = false;
    Colour baseColour;
    Colour slotTint;
    CaptionExtent caption;
    Vec2 captionBox; ///< In fractions of the board's side.
};

/// Builds a square's tile, placed for a board that has yet to adopt it.
Tile BuildTile(const BoardFile& board, int index);

/// The band of a square that belongs to no colour group.
std::optional<Colour> SpecialBand(SquareType type);

/// The colour of a square's deed: its group's, else its type's, else slate.
Colour DeedBand(const BoardFile& board, int square);

/// Places an element on a zone of its parent.
ui::Element& PlaceIn(ui::Element& element, Rect zone);

} // namespace quendari
