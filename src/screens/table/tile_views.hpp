#pragma once

#include "base/task.hpp"
#include "screens/table/board_scale.hpp"
#include "screens/table/flood_marks.hpp"
#include "screens/table/tile.hpp"

namespace quendari {

class Match;
class Pace;

/// The ring of tiles, drawn from the shown state.
class TileViews {
public:
    TileViews(ui::Element& board, const Match& match, const BoardScale& scale, const Pace& pace, Scheduler& scheduler);

    /// By square.
    [[nodiscard]] const std::vector<Tile>& All() const { return _tiles; }
    [[nodiscard]] const Tile& operator[](int square) const { return _tiles.at(square); }

    void RefreshTiles();
    /// Gives the 2D board the landmark pictures that it lacks. The 3D board shows none, so there they are let go,
    /// along with whatever the studio would keep of them.
    void RefreshTilePictures();
    void ScaleText();

    /// Moves the gold outline; -1 takes it away.
    void HighlightTile(int square);
    /// The tile glows gold and fades back by itself.
    void FlashTile(int square);

    /// A square that can be owned was tapped.
    Signal<int> OnTapped;
    /// Asked at each click: whether it is only the end of a gesture.
    std::function<bool()> tapSuppressed = [] { return false; };

private:
    void Listen(int square);
    void RefreshOwnable(int square);
    void RefreshBackground(int square);
    void RefreshPot();
    void FitDetail(const Tile& tile, bool besideChip) const;
    void StyleLandmarkSlot(const Tile& tile) const;
    void BuildTilePicture(int square);
    static void DropTilePicture(Tile& tile);
    [[nodiscard]] Colour TileBackground(int square) const;
    Task Flash(int square);

    const Match& _match;
    const BoardScale& _scale;
    const Pace& _pace;
    std::vector<Tile> _tiles;
    FloodMarks _flood;
    std::vector<float> _glow; ///< By square: how far a flash has turned it to gold.
    int _hovered = -1;
    int _highlighted = -1;
    TaskScope _tasks;
};

} // namespace quendari
