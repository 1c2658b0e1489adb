#pragma once

#include "app/table_menus.hpp"
#include "core/match/auto_save.hpp"
#include "core/match/match.hpp"
#include "screens/deeds/deed_screens.hpp"
#include "screens/lobby/net_trade_ask.hpp"
#include "screens/scenes/card_flip.hpp"
#include "screens/scenes/cinematics.hpp"
#include "screens/scenes/jail_effects.hpp"
#include "screens/table/action_bar.hpp"
#include "screens/table/board_effects.hpp"
#include "screens/table/board_mode.hpp"
#include "screens/table/feedback.hpp"
#include "screens/table/game_loop.hpp"
#include "screens/table/presenter.hpp"
#include "screens/table/settings_sheet.hpp"
#include "screens/table/table_view.hpp"
#include "screens/table/walker.hpp"

namespace quendari {

class QuendariGame;

/// Everything that exists only while a game is on the table, wired together. Members are declared in the order in which
/// they depend on each other, so the loop and its tasks die first.
class RunningGame {
    QuendariGame& _game;
    std::unique_ptr<Match> _match;

public:
    /// Puts the table on the screen. `remote` is null in a local game, and only a local game is saved.
    RunningGame(QuendariGame& game, std::unique_ptr<Match> started, RemotePlay* remote, bool isNewGame);

    Match& match;
    Feedback feedback;
    TableView view;
    BoardMode boardMode;
    BoardEffects effects;
    Cinematics cinematics;
    CardFlip cardFlip{cinematics, view.Board().Card()};
    JailEffects jail;
    Walker walker;
    Presenter presenter;
    ActionBar bar;
    DeedScreens deeds;
    std::optional<NetTradeAsk> netTrades;
    SettingsSheet settingsSheet;
    std::optional<AutoSave> autoSave;
    GameLoop loop;
    TableMenus menus{_game, *this};

private:
    void WireTable();
    void WireDeeds();
    void WireFeedback();
    void WireScenes();
};

} // namespace quendari
