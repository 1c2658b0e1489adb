#pragma once

#include "screens/table/banner.hpp"
#include "screens/table/card_overlay.hpp"
#include "screens/table/dice_view.hpp"
#include "screens/table/myanmar_map_view.hpp"
#include "screens/table/tile_views.hpp"
#include "screens/table/tokens.hpp"

namespace quendari {

/// The square board: the ring of tiles around a face with the map, the title, the dice and the banner. On the 3D board
/// the same element lies on the model's face.
class BoardView {
public:
    BoardView(const Match& match, const Pace& pace, Scheduler& scheduler);
    ~BoardView() { _board->Remove(); }
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    [[nodiscard]] ui::Element& Root() const { return *_board; }
    [[nodiscard]] const BoardScale& Scale() const { return _scale; }
    [[nodiscard]] TileViews& Tiles() { return _tiles; }
    [[nodiscard]] Tokens& PlayerTokens() { return _tokens; }
    [[nodiscard]] DiceView& Dice() const { return *_dice; }
    [[nodiscard]] Banner& EventBanner() { return _banner; }
    [[nodiscard]] CardOverlay& Card() { return _card; }
    [[nodiscard]] SafeLabel& RulesLabel() const { return *_rulesLabel; }
    [[nodiscard]] SafeLabel& TurnLabel() const { return *_turnLabel; }

    /// Sizes the board and everything on it.
    void SetScale(BoardScale scale);
    /// The tiles and the map.
    void RefreshTiles();
    void RefreshTurnIndicator();
    /// The title follows the live game, which may have ended.
    void RefreshTitle();
    /// Marks a landing on the map. False, with the marker hidden, when the square is no city.
    bool MapLanded(int square, int player);

    /// For whatever else mirrors the shown state, such as the 3D board.
    Signal<> OnTilesRefreshed;
    Signal<> OnTurnRefreshed;

private:
    ui::Element& BuildCentre();
    void ScaleCentre();
    void RefreshMap();

    const Match& _match;
    BoardScale _scale;
    ui::Ref<> _board;
    ui::Ref<> _boardFace;
    ui::Ref<MyanmarMapView> _map;
    ui::Ref<SafeLabel> _titleLabel;
    ui::Ref<SafeLabel> _rulesLabel;
    ui::Ref<SafeLabel> _turnLabel;
    ui::Ref<> _turnDot;
    ui::Ref<DiceView> _dice;
    Banner _banner;
    TileViews _tiles;
    Tokens _tokens;
    CardOverlay _card;
};

} // namespace quendari
