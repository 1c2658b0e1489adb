#pragma once

#include "engine/ui/element.hpp"
#include "screens/table/board_scale.hpp"

namespace quendari {

class Match;
class TileViews;

/// The players' discs on the 2D board, and the sharing of a square that the 3D pieces follow too.
class Tokens {
public:
    Tokens(ui::Element& board, const Match& match, const TileViews& tiles, const BoardScale& scale);

    [[nodiscard]] ui::Element& operator[](int player) const { return *_tokens.at(player); }

    /// Places every token from the shown state. Only the 3D pieces care who is hopping, and for how long.
    void PlaceAllTokens(int hopper = -1, float hopTime = 0);
    /// Where a player stands among those on the same square, in the board's panel units, with tokens `gap` apart.
    [[nodiscard]] Vec2 TokenCentre(int player, float gap) const;
    /// The player is shown inside the cell, apart from the visitors.
    [[nodiscard]] bool InCell(int player) const;

    /// Raised by `PlaceAllTokens` on the 3D board, where the discs are hidden.
    Signal<int, float> OnPlace3D;

private:
    [[nodiscard]] int TokenGroup(int player) const;

    const Match& _match;
    const TileViews& _tiles;
    const BoardScale& _scale;
    std::vector<ui::Ref<>> _tokens;
};

} // namespace quendari
