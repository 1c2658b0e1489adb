#pragma once

#include "screens/table/board_view.hpp"
#include "screens/table/money_floats.hpp"
#include "screens/table/side_panel.hpp"

namespace quendari {

/// The table: the backdrop, the board and the side panel, laid out for the screen. It draws a match and reports taps;
/// it decides nothing.
class TableView {
public:
    /// Clears the screen and puts the table on it, drawn and laid out. The layers above it, ending with the shell's
    /// popup layer, are the caller's to add.
    TableView(Shell& shell, Match& match, const Pace& pace, Scheduler& scheduler);
    ~TableView() { _root->Remove(); }
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    [[nodiscard]] BoardView& Board() { return _board; }
    [[nodiscard]] SidePanel& Panel() { return _panel; }
    [[nodiscard]] MoneyFloats& Floats() { return _floats; }
    [[nodiscard]] ui::Element& Root() const { return *_root; }
    /// The part of the screen that the board takes, in 2D and in 3D.
    [[nodiscard]] ui::Element& BoardArea() const { return *_boardArea; }

    /// Redraws what follows the shown state: tiles, map, cards, tokens and whose turn it is.
    void RefreshShown();
    /// That, and what follows the live game: the round, the status line and the log. Not the action bar.
    void RefreshAll();
    /// Tells a human that their turn has come, by name when several share the device.
    void TurnToast(int player);

    /// Keeps the board in the board area, with the landmark pictures on its tiles. A new table has yet to make those.
    void ShowBoard2D();
    /// Lays the board into `face`, the root of the 3D board's panel of `units` a side. The table turns clear and lets
    /// the pointer through, so that the 3D board behind it can be seen and turned.
    void ShowBoard3D(ui::Element& face, float units);
    [[nodiscard]] bool Is3D() const { return _faceUnits.has_value(); }

private:
    void MoveBoard(ui::Element& parent);
    void Relayout();

    Shell& _shell;
    const Match& _match;
    BoardView _board;
    SidePanel _panel;
    MoneyFloats _floats;
    ui::Ref<> _root;
    ui::Ref<> _backdrop;
    ui::Ref<> _boardArea;
    ui::Ref<> _boardGlow;
    std::optional<float> _faceUnits;
    Subscription _resized;
    Subscription _safeAreaChanged;
};

} // namespace quendari
