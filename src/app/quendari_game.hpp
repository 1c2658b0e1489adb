#pragma once

#include "app/app_context.hpp"
#include "app/menus.hpp"
#include "art/kit/comfort.hpp"
#include "art/kit/shell.hpp"
#include "base/counted.hpp"
#include "core/match/save_store.hpp"
#include "core/player/menu_settings.hpp"
#include "screens/diagnostics/snapshots.hpp"
#include "screens/lobby/net_screens.hpp"
#include "screens/lobby/net_table_hooks.hpp"
#include "screens/lobby/online_screens.hpp"
#include "screens/table/pace.hpp"

namespace quendari {

class Match;
class RunningGame;
class SelfCheck;

/// The controller: it owns the screens and wires them together. It goes from the menu into one game and never back;
/// leaving that game replaces the whole controller, so nothing of one game can leak into the next.
class QuendariGame {
public:
    /// Starts up, and ends on the menu or, with `skipMenu`, in a game.
    QuendariGame(AppContext& context, const GameSettings& initial);
    QuendariGame(const QuendariGame&) = delete;
    QuendariGame& operator=(const QuendariGame&) = delete;
    ~QuendariGame();

    AppContext& app;
    GameSettings settings;
    DisplayOptions display;
    MenuSettings menu;
    SaveStore saves;
    Snapshots snapshots;
    Pace pace;
    Comfort comfort;
    Shell shell;
    NetScreens netScreens;
    NetTableHooks netHooks;
    OnlineScreens onlineScreens{shell, netScreens, app.net, menu, app.online, app.scheduler};
    Menus menus{*this};

    /// Null while the menu is up.
    RunningGame* Running() const { return _running.get(); }
    /// Null outside the self-check mode.
    SelfCheck* Check() const { return _selfCheck.get(); }

    void ShowMenu();
    /// Without a setup: the pending challenge, or else the game that the menu describes. A game that cannot be built
    /// is logged and leaves the menu up.
    void BeginGame(const std::optional<GameSetup>& setup = std::nullopt);
    /// A save that cannot be restored is logged and deleted, and leaves the menu up.
    void ResumeGame(const GameSave& save);
    /// Asks for a new controller, which opens the menu or starts the next game. This one lives until the frame ends.
    void RestartGame(bool toMenu);
    /// Writes whatever would be lost if the process ended now.
    void SaveProgress();

    // The frame, in order.
    void HandleInput(const platform::Event& event);
    void HandleBack() const { menus.back.HandleBack(); }
    void FrameUpdate();
    /// After the tasks have run and the interface is laid out.
    void LateUpdate();
    bool NeedsDraw() const;
    void Draw(gfx::Surface& surface);
    /// When the picture next changes by itself.
    double SecondsUntilWake() const;

private:
    void ApplySettings();
    void BeginSnapshots();
    void WireNetwork();
    NetTable TableForNetwork(Match& match);
    void OpenTable(std::unique_ptr<Match> match, bool isNewGame);

    Counted<QuendariGame> _counted;
    Subscription _buttonFeedback;
    std::unique_ptr<RunningGame> _running;
    std::unique_ptr<SelfCheck> _selfCheck;
};

} // namespace quendari
