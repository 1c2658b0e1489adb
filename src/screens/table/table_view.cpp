/*
 * Builds the table's element tree and switches one board between the 2D layout and a face in the
 * 3D scene. `_faceUnits` is the mode: it is empty in 2D and holds the face's side in 3D, and
 * `Is3D` reads it. Both switches set it and then call `MoveBoard`, which reparents the board, lays
 * it out and redraws it. Changes of size or safe area come back through `Relayout`.
 */
#include "screens/table/table_view.hpp"

#include "art/kit/ornament.hpp"
#include "art/kit/shell.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/table/table_layout.hpp"
#include "screens/table/table_texts.hpp"

namespace quendari {
namespace {

constexpr float TurnToastSeconds = 1.4f;

// The texture is made on the first call and shared after that, while each call makes a new
// element.
ui::Element& Glow() {
    static const gfx::TexturePtr glow = Ornament::Glow(256, Design::BackdropGlow);
    return ui::Make().Fill().IgnorePointer().Image(glow);
}

} // namespace

// The floats take the panel by reference, so `_panel` must stay declared before `_floats`. The
// screen is cleared before the root goes on it, or the table would be cleared too. The first
// layout runs before the first drawing, so that the board has its scale.
TableView::TableView(Shell& shell, Match& match, const Pace& pace, Scheduler& scheduler)
    : _shell(shell), _match(match), _board(match, pace, scheduler), _panel(shell, match),
      _floats(_panel, match, pace, scheduler) {
    _backdrop = ui::Make().Fill().IgnorePointer().With(Ui::Backdrop, 0.6f);
    _boardArea = ui::Make().CentreChildren().NoShrink().Add(Glow().StoreIn(_boardGlow), _board.Root());
    _root = ui::Make()
                .Name("table")
                .Fill()
                .CentreChildren()
                .Background(Design::Backdrop)
                .Add(*_backdrop, *_boardArea, _panel.Root());

    shell.ClearScreen();
    shell.DocumentRoot().Add(*_root);
    shell.SetBoardArea(*_boardArea);
    _resized = _root->Listen(ui::EventType::Geometry, [this] { Relayout(); });
    _safeAreaChanged = shell.OnSafeAreaChanged.Connect([this] { Relayout(); });
    Relayout();
    RefreshAll();
}

void TableView::RefreshShown() {
    _board.RefreshTiles();
    _panel.RefreshCards();
    _board.PlayerTokens().PlaceAllTokens();
    _board.RefreshTurnIndicator();
}

void TableView::RefreshAll() {
    RefreshShown();
    _board.RefreshTitle();
    _panel.RefreshStatus();
    _panel.Activity().RefreshLog();
}

// Counts the humans still in the game: with one human among bots the toast says "Your turn", with
// two or more it names the player.
void TableView::TurnToast(int player) {
    const GameState& state = _match.State();
    if (!state.HasPlayer(player)) return;
    int humans = 0;
    for (const PlayerState* seat : state.ActivePlayers()) humans += _match.IsHuman(seat->index) ? 1 : 0;
    const std::string message = humans < 2 ? Loc::T("သင့်အလှည့်", "Your turn") : TurnOf(state.players[player].name);
    _shell.ShowToast(IconKind::Dice, message, _match.PlayerColour(player), TurnToastSeconds);
}

// The mode must change before the move, because `MoveBoard` asks `Is3D` for the backdrop, the
// pointer handling and the scale.
void TableView::ShowBoard2D() {
    _faceUnits.reset();
    MoveBoard(*_boardArea);
}

void TableView::ShowBoard3D(ui::Element& face, float units) {
    _faceUnits = units;
    MoveBoard(face);
}

void TableView::MoveBoard(ui::Element& parent) {
    // In the board area it goes over the glow, but under the toasts and controls that were added since.
    parent.Insert(parent.IndexOf(*_boardGlow) + 1, _board.Root());
    // The layers that enclose the board area all have to let the pointer through, or one of them
    // would catch the drags meant for the 3D board.
    for (ui::Element* layer : {&_shell.DocumentRoot(), _root.Get(), _boardArea.Get()}) layer->IgnorePointer(Is3D());
    _root->Background(Is3D() ? Colour::Clear : Design::Backdrop);
    _backdrop->Display(!Is3D());
    _boardGlow->Display(!Is3D());
    // The layout comes first, so that pictures and tokens are redrawn at the board's new scale.
    Relayout();
    _board.Tiles().RefreshTilePictures();
    RefreshShown();
}

// A room without a usable size leaves the former layout standing until a later change brings a
// usable one.
void TableView::Relayout() {
    const Insets insets = _shell.SafeInsets();
    const Vec2 room = _shell.CanvasSize() - Vec2{insets.left + insets.right, insets.top + insets.bottom};
    if (!IsUsable(room.x) || !IsUsable(room.y)) return;
    const TableLayout layout = TableLayout::For(room, _shell.Compact(), Is3D());

    _shell.ApplySafePadding(*_root);
    _root->FlexDirection(layout.landscape ? ui::Direction::Row : ui::Direction::Column);
    if (IsUsable(layout.boardArea.x) && IsUsable(layout.boardArea.y))
        _boardArea->Size(layout.boardArea.x, layout.boardArea.y);
    const float panelWidth = IsUsable(layout.panel.x) ? Clamp(layout.panel.x, 200, 2000) : 360;
    ui::Element& panel = _panel.Root().Size(panelWidth, layout.panel.y);
    if (layout.landscape)
        panel.Margin(0, Is3D() ? layout.gap : 0, 0, layout.gap);
    else
        panel.Margin(layout.gap, 0, 0, 0);

    // In 3D the board is scaled to its face, in 2D to the width of the board area. Either is held
    // between 160 and 4000, and an unusable side falls back to the default size.
    const float side = _faceUnits.value_or(layout.boardArea.x);
    _board.SetScale({IsUsable(side) ? Clamp(side, 160, 4000) : BoardScale{}.size, Is3D()});
    _panel.ScaleRail();
}

} // namespace quendari
