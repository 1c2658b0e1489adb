/*
 * Builds the flat board as a tree of elements and keeps it in step with the match. The frame holds
 * the face, and the face holds the map, the centre column and the card overlay, while tiles and
 * tokens are attached to the frame. Labels, turn dot and map owners get their content from the
 * refresh methods, which read the match afresh on each call. SetScale passes one size on to all
 * the parts, and two signals tell listeners when tiles or turn have been renewed.
 */
#include "screens/table/board_view.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/ui.hpp"
#include "core/data/board_words.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "core/player/rule_flags.hpp"
#include "screens/table/table_texts.hpp"

namespace quendari {
namespace {

constexpr float EdgePct = 100 * BoardLayout::Depth;

ui::Element& Frame() {
    return ui::Make().Name("board").Background(Design::BoardFrame).Radius(4).Border(2, Design::GoldSoft).NoShrink();
}

ui::Element& Face() {
    auto& ring = ui::Make().Place(6, 6, 88, 88).Radius(8).Border(1.5f, Design::GoldSoft).Opacity(0.55f).IgnorePointer();
    return PlaceIn(ui::Make(), Rect{0, 0, 100, 100}.Inflated(-EdgePct)).Background(Design::BoardFace).Add(ring);
}

MyanmarMapView& CountryMap(const BoardFile& board) {
    std::vector<MyanmarMapView::City> cities;
    for (const SquareDef& def : board.squares)
        if (def.HasGeo()) cities.push_back({def.i, def.lat, def.lon});
    return ui::Make<MyanmarMapView>(std::move(cities)).Place(9, 7, 36, 86);
}

} // namespace

// The order of the members matters: BuildCentre runs while `_banner` is being initialised and
// stores into the label, dot and dice references, so these and `_boardFace` must be declared
// before `_banner`.
BoardView::BoardView(const Match& match, const Pace& pace, Scheduler& scheduler)
    : _match(match), _board(Frame()), _boardFace(Face().AddTo(*_board)),
      _map(CountryMap(match.Board()).AddTo(*_boardFace)), _banner(BuildCentre(), match, scheduler),
      _tiles(*_board, match, _scale, pace, scheduler), _tokens(*_board, match, _tiles, _scale),
      _card(*_boardFace, match, pace) {}

ui::Element& BoardView::BuildCentre() {
    const std::string rules = BoardCaption(_match.Board().meta.id) + RulesName(_match.State().rules.set, Loc::IsMm());
    auto& turn = Ui::Row().MarginTop(8).MaxWidth(ui::Percent(100));
    turn.Add(Ui::Disc(12, Colour::Clear).MarginRight(8).StoreIn(_turnDot),
             MakeLabel("", 16, Design::InkSoft).Ellipsis().StoreIn(_turnLabel));
    return Ui::Col()
        .Place(46, 12, 48, 76)
        .CentreChildren()
        .Add(ui::Make().Size(22).NoShrink().Background(Design::Gold).Rotate(45).MarginBottom(12))
        .Add(MakeLabel("Quendari", 44, Design::BoardFrame).Centre().StoreIn(_titleLabel))
        .Add(MakeLabel(rules, 12, Design::InkSoft).Centre().Wrap().Opacity(0.8f).StoreIn(_rulesLabel))
        .Add(turn, ui::Make<DiceView>(64, 16).StoreIn(_dice))
        .With(Motion::Inert)
        .AddTo(*_boardFace);
}

// The scale is stored first because ScaleCentre reads the member. The tiles are refreshed directly
// here, so OnTilesRefreshed is not emitted by a change of size.
void BoardView::SetScale(BoardScale scale) {
    _scale = scale;
    _board->Size(scale.size);
    ScaleCentre();
    _banner.ScaleText(scale);
    _card.ScaleText(scale);
    _tiles.ScaleText();
    _tiles.RefreshTiles();
    _tokens.PlaceAllTokens();
}

void BoardView::ScaleCentre() {
    _titleLabel->FontSize(_scale.Share(0.07f, 18, 60));
    _rulesLabel->FontSize(_scale.Share(0.018f, 9, 15));
    const float turn = _scale.Share(0.022f, 11, 19);
    _turnLabel->FontSize(turn).Parent()->MarginBottom(_scale.CentreGap());
    _turnDot->Size(0.72f * turn).Radius(0.36f * turn);
    const float die = _scale.Share(0.085f, 26, 78);
    _dice->Resize(die, 0.22f * die);
    _dice->MarginTop(_scale.on3D ? die / 2 : 0).Visible(!_scale.on3D);
}

// The signal comes last, so that listeners find both the tiles and the map already renewed.
void BoardView::RefreshTiles() {
    _tiles.RefreshTiles();
    RefreshMap();
    OnTilesRefreshed.Emit();
}

void BoardView::RefreshMap() {
    const ViewState& view = _match.View();
    for (int city = 0; city < _map->CityCount(); ++city) {
        const int square = _map->SquareOf(city);
        // The owner serves as a player index only once Owned has confirmed it; a square without an
        // owner stays clear.
        const Colour owner = view.Owned(square) ? _match.PlayerColour(view.owner[square]) : Colour::Clear;
        _map->SetOwner(city, view.mortgaged[square] ? owner.WithAlpha(0.4f * owner.a) : owner);
    }
}

void BoardView::RefreshTurnIndicator() {
    // Keeps the index inside the player list, which must not be empty: with four players, a
    // current of 5 reads player 3.
    const int player = Clamp(_match.View().current, 0, _match.State().PlayerCount() - 1);
    _turnDot->Background(_match.PlayerColour(player));
    _turnLabel->Text(TurnOf(_match.State().players[player].name));
    OnTurnRefreshed.Emit();
}

void BoardView::RefreshTitle() {
    _titleLabel->Text(_match.IsOver() ? Loc::T("ပွဲပြီး", "Game over") : "Quendari");
}

bool BoardView::MapLanded(int square, int player) {
    // A negative player skips the lookup and takes the same path as a square that is no city,
    // which clears the marker.
    const int city = player >= 0 ? _map->CityOf(square) : -1;
    if (city < 0)
        _map->Mark(-1, {}, Colour::Clear);
    else
        _map->Mark(city, Loc::T(_match.State().Def(square).Name()), _match.PlayerColour(player));
    return city >= 0;
}

} // namespace quendari
