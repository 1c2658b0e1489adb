/*
 * Draws one disc per player on the 2D board and decides how players on one square share it.
 * PlaceAllTokens asks TokenCentre for each spot, which groups the players by square and cell, then
 * combines TokenZone and SlotCentre. On the 3D board the discs are hidden and OnPlace3D is emitted
 * instead. Positions come from the match's view state, so that must be updated before placing.
 */
#include "screens/table/tokens.hpp"

#include "art/kit/palette.hpp"
#include "art/models/portrait.hpp"
#include "core/match/match.hpp"
#include "screens/table/tile_views.hpp"

namespace quendari {
namespace {

/// The portrait fills so small a disc, so the seat's colour goes on its rim, inside a thin dark line.
ui::Element& SeatRing(Colour colour) {
    constexpr float Round = 1000;
    return ui::Make().Fill(-1.75f).Radius(Round).Border(2.5f, colour).IgnorePointer();
}

} // namespace

Tokens::Tokens(ui::Element& board, const Match& match, const TileViews& tiles, const BoardScale& scale)
    : _match(match), _tiles(tiles), _scale(scale) {
    for (int player = 0; player < match.State().PlayerCount(); ++player) {
        auto& token = ui::Make().Name("token").Absolute().IgnorePointer().AddTo(board);
        token.Background(match.PlayerColour(player))
            .Border(2.5f, Design::BoardFrame)
            .With(SetPortrait, match.PlayerLook(player), match.PlayerColour(player));
        _tokens.emplace_back(token.Add(SeatRing(match.PlayerColour(player))));
    }
}

void Tokens::PlaceAllTokens(int hopper, float hopTime) {
    const float size = 0.3f * _scale.Unit();
    for (int player = 0; player < Count(_tokens); ++player) {
        const bool shown = !_scale.on3D && !_match.View().bankrupt[player];
        ui::Element& token = _tokens[player]->Display(shown);
        // Hidden discs keep their old place and size until they are shown again.
        if (!shown) continue;
        // In percent like the tiles, so that the board's border shifts both alike.
        const Vec2 centre = TokenCentre(player, 1.1f * size) * (100 / _scale.size);
        // The negative margin shifts the disc by half its size, so its centre and not its corner
        // lies on the point.
        token.At(ui::Percent(centre.x), ui::Percent(centre.y)).Margin(-size / 2).Size(size).Radius(size / 2);
    }
    if (_scale.on3D) OnPlace3D.Emit(hopper, hopTime);
}

bool Tokens::InCell(int player) const {
    // Both conditions matter: a jailed player shown on another square is not in the cell, and one
    // on the jail square without the flag is a visitor.
    return _match.View().inJail[player] && _match.View().position[player] == _match.JailIndex();
}

int Tokens::TokenGroup(int player) const {
    // Doubling leaves room for the cell bit: on square 10 visitors get 20 and prisoners 21, while
    // square 11 starts at 22.
    return 2 * _match.View().position[player] + (InCell(player) ? 1 : 0);
}

Vec2 Tokens::TokenCentre(int player, float gap) const {
    int slot = 0;
    int count = 0;
    for (int other = 0; other < Count(_tokens); ++other) {
        if (_match.View().bankrupt[other] || TokenGroup(other) != TokenGroup(player)) continue;
        // Lower-numbered players come first. If 0, 2 and 3 share a square, player 2 gets slot 1 of
        // 3, and no two get the same slot.
        if (other < player) ++slot;
        ++count;
    }
    const Tile& tile = _tiles[_match.View().position[player]];
    const Rect zone = tile.OnBoard(TokenZone(tile, InCell(player), _scale.on3D));
    // The zone is in fractions of the board, so the gap is divided by the board's size and the
    // result multiplied back.
    return SlotCentre(zone, slot, count, gap / _scale.size) * _scale.size;
}

} // namespace quendari
