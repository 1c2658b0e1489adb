/*
 * Connects a running table to the menus around it. The constructor attaches the listeners, and
 * nearly all later work happens in their callbacks. The back button, the settings sheet and the
 * back router's table layer all lead to the same exit question. The result is handled twice: first
 * by the action that ends the match, then by the loop's later game-over signal, which opens the
 * final screen.
 */
#include "app/table_menus.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "net/session/net_session.hpp"
#include "screens/menu/challenge_views.hpp"
#include "screens/menu/game_over_screen.hpp"
#include "screens/menu/leave_question.hpp"

namespace quendari {
namespace {

constexpr std::string_view GuideSeenPref = "quendari.guide.seen";

// The session is asked for its side only once a net game is known to be on.
GameRole RoleIn(NetState& net) {
    if (!net.NetGame()) return GameRole::Local;
    return net.Session()->IsHost() ? GameRole::Host : GameRole::Guest;
}

} // namespace

// The tips and the recorder are built before the body runs. The wiring needs that order, as
// WireResult may record a result at once.
TableMenus::TableMenus(QuendariGame& game, RunningGame& table)
    : _game(game), _table(table),
      tips(table.view.Panel().TipSlot(), table.match, Smoke(game.app.environment) ? nullptr : &game.app.preferences),
      _recorder(table.match, game.app.profiles, Smoke(game.app.environment)) {
    WireGuideAndTips();
    WireExits();
    WireResult();
    if (const Challenge* challenge = ActiveChallenge(table.match.Engine())) AnnounceChallenge(*challenge);
}

void TableMenus::WireGuideAndTips() {
    SettingsSheet& settings = _table.settingsSheet;
    settings.hooks.tipsOn = [this] { return tips.TipsOn(); };
    settings.hooks.setTips = [this](bool on) { tips.SetTips(on); };
    settings.guideRequested.Listen([this] { _game.menus.guide.ShowGuide(); });
    _table.bar.rebuilt.Listen([this] { tips.RefreshTip(); });
}

void TableMenus::WireExits() {
    _table.view.Panel().OnBackTapped.Listen([this] { ConfirmExitToMenu(); });
    _table.settingsSheet.exitRequested.Listen([this] { ConfirmExitToMenu(); });
    BackRouter& back = _game.menus.back;
    back.Add(BackLayer::Settings, _table.settingsSheet, &SettingsSheet::SettingsOpen, &SettingsSheet::CloseSettings);
    // Returns true every time, so the press counts as handled here whatever ConfirmExitToMenu
    // leads to.
    back.Add(BackLayer::Table, [this] {
        ConfirmExitToMenu();
        return true;
    });
}

/// The result is recorded by the very action that ends the game. The table is still seconds behind then, and in those
/// seconds the player may leave, or the app may be closed or killed.
void TableMenus::WireResult() {
    // Covers a match that is already over when the table opens, for which no further action may
    // come.
    RecordIfOver();
    _actions = _table.match.Engine().OnAction.Connect([this](const GameAction&) { RecordIfOver(); });
    _table.loop.gameOver.Listen([this] { ShowGameOver(); });
}

// Runs after every action and does nothing until the match is over. A table may have no autosave,
// hence the null check.
void TableMenus::RecordIfOver() {
    if (!_table.match.IsOver()) return;
    _recorder.RecordGameResult();
    // The save goes at once too, or the last turn could be continued and won a second time.
    if (_table.autoSave) _table.autoSave->Flush();
}

void TableMenus::AnnounceChallenge(const Challenge& challenge) {
    // The listener keeps a reference to the challenge, not a copy, so the challenge must outlive
    // it.
    _table.presenter.refreshed.Listen([this, &challenge] {
        _table.view.Board()
            .RulesLabel()
            .Text(ChallengeProgress(challenge, _table.match.Engine()))
            .TextColour(Design::Ink)
            .Opacity(1);
    });
    const std::string line = ChallengeAnnouncement(challenge);
    _table.match.Activity().AddToLogText({line, line});
    if (!Smoke(_game.app.environment))
        _table.view.Root().After(
            0.7, [&shell = _game.shell, line] { shell.ShowToast(IconKind::Flag, line, Design::Gold, 4); });
}

void TableMenus::MaybeShowFirstGuide() {
    Preferences& preferences = _game.app.preferences;
    // These cases return before the switch is set, so a game without a human does not use up the
    // one showing.
    if (Smoke(_game.app.environment) || _table.match.FirstHuman() < 0 || preferences.GetSwitch(GuideSeenPref, false))
        return;
    preferences.SetSwitch(GuideSeenPref, true);
    _game.menus.guide.ShowGuide();
}

void TableMenus::ConfirmExitToMenu() {
    // The `quendari::` prefix is needed: inside the class the plain name finds this method, which
    // hides the free function.
    quendari::ConfirmExitToMenu(_game.shell, _game.pace, _table.match, RoleIn(_game.app.net),
                                [this] { _game.RestartGame(true); });
}

void TableMenus::ShowGameOver() {
    // Stays empty in a net game, so the final screen gets no action for playing again.
    Ui::Action playAgain;
    if (!_game.app.net.NetGame()) playAgain = [this] { _game.RestartGame(false); };
    GameOverScreen(_game.shell, _table.match, _recorder.RecordGameResult())
        .ShowGameOver([this] { _game.RestartGame(true); }, playAgain);
    if (SelfCheck* check = _game.Check()) check->CaptureOnce("10-gameover");
}

} // namespace quendari
