/*
 * Lays waves over the tiles of the flooded colour group and takes them away afterwards. Each
 * refresh compares every tile with the match's view; Show makes or reuses a mark, and the map
 * keeps it by square for the next flood.
 */
#include "screens/table/flood_marks.hpp"

#include "art/kit/drawn.hpp"
#include "art/kit/sketch.hpp"
#include "core/match/match.hpp"
#include "screens/table/tile.hpp"

namespace quendari {
namespace {

constexpr Colour FloodWater{0.18f, 0.46f, 0.86f, 0.3f};

void DrawWaves(gfx::Painter& painter, Rect content) {
    const float side = std::min(content.width, content.height);
    // Also keeps a zero height out of the division below.
    if (side < 4) return;
    Sketch sketch(painter, content);
    // The stroke is a share of the height: a 60 by 80 tile gives 2.7 / 80, about 0.034.
    const float width = std::max(1.5f, 0.045f * side) / content.height;
    for (int i = 0; i < 3; ++i)
        sketch.From({0, 0.3f + 0.22f * i})
            .Waves(3, 1.0f / 3, i % 2 == 0 ? -0.1f : 0.1f, 0.11f)
            .Stroke(Colour::White.WithAlpha(0.75f), width);
}

bool ShownFlooded(const ViewState& view, const SquareDef& square) {
    // The type is tested too, so a square that is no property stays dry whatever its group value.
    return view.festival == Festival::Flood && square.Type() == SquareType::Property && square.group == view.floodGroup;
}

} // namespace

void FloodMarks::RefreshFestivalMarks(const Match& match, std::span<const Tile> tiles) {
    for (int square = 0; square < Count(tiles); ++square) {
        if (ShownFlooded(match.View(), match.State().Def(square)))
            Show(square, *tiles[square].root);
        else if (const auto kept = _floodMarks.find(square); kept != _floodMarks.end() && kept->second)
            kept->second->Display(false);
    }
}

void FloodMarks::Show(int square, ui::Element& tile) {
    ui::Handle<>& mark = _floodMarks[square];
    // A mark under another parent belongs to an earlier tile element, so this tile gets its own.
    if (!mark || mark->Parent() != &tile)
        mark = ui::Make<Drawn>(DrawWaves).Name("flood-mark").Fill().Background(FloodWater).AddTo(tile);
    mark->Display(true).BringToFront();
}

} // namespace quendari
