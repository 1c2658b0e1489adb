/*
 * Builds all that one match needs at the table and connects the parts through events and hooks, so
 * that most of them need not know each other. The loop drives play and the presenter shows it;
 * taps on the board and panel open sheets, and feedback answers with sound and touch. Whether a
 * remote is given decides the rest: a network game gets trades over the net and time limits, a
 * local one gets an autosave.
 */
#include "app/running_game.hpp"

#include "app/quendari_game.hpp"
#include "screens/table/calendar_sheet.hpp"

namespace quendari {

// Takes the match over: _match owns it, and match is a reference to the same object that the other
// parts share.
RunningGame::RunningGame(QuendariGame& game, std::unique_ptr<Match> started, RemotePlay* remote, bool isNewGame)
    : _game(game), _match(std::move(started)), match(*_match), feedback(game.app.audio, game.app.haptics),
      view(game.shell, match, game.pace, game.app.scheduler),
      boardMode(
          {view, match, game.pace, feedback, game.display, game.app.preferences, game.app.screen, game.app.scheduler},
          {.boardTextureSize = game.settings.boardTextureSize,
           .phone = game.app.device.isPhone,
           .cameraFollow = game.settings.cameraFollow}),
      effects({game.shell, view, boardMode, match, game.pace}, game.app.scheduler),
      cinematics({game.shell, match, game.pace, game.app.audio, game.app.haptics, game.snapshots}),
      jail({match, view.Board(), boardMode, feedback, game.pace}, game.app.scheduler),
      walker(match, view.Board(), boardMode, feedback, game.pace, Smoke(game.app.environment)),
      presenter(match, {view, boardMode, effects, cinematics, jail, walker, feedback, game.pace, game.settings,
                        game.shell, game.snapshots}),
      bar(view.Panel(), match, game.shell), deeds(match, game.shell, presenter, bar),
      settingsSheet(game.shell, game.pace, {game.display, game.comfort, game.app.feedbackSettings, game.app.haptics}),
      loop(match, presenter, bar, game.pace, game.settings.botThinkTime, remote, game.app.scheduler) {
    game.shell.BuildPopupLayer();
    WireTable();
    WireDeeds();
    WireFeedback();
    WireScenes();
    boardMode.SetBoardMode(game.display.WantsBoard3D(), false);
    // Comes after the wiring, so that the listeners on the presenter are in place for the first
    // refresh.
    presenter.RefreshAll();
    // The hooks below keep the bare pointer, so the remote must stay good for as long as this game
    // can call them.
    if (remote) {
        netTrades.emplace(game.app.net, match, game.shell, deeds.tradeBuilder, deeds.incomingOffer, game.app.scheduler);
        deeds.incomingOffer.answerSeconds = [remote](int human) { return remote->NetLimit(human); };
        presenter.othersWait = [remote] { return remote->NetHosting(); };
    } else {
        autoSave.emplace(match, game.saves, game.app.scheduler, isNewGame);
    }
}

void RunningGame::WireTable() {
    presenter.refreshed.Listen([this] { bar.RefreshButtons(); });
    view.Panel().OnRoundTapped.Listen([this] { ShowCalendarSheet(_game.shell, match); });
    view.Panel().OnSettingsTapped.Listen([this] { settingsSheet.ShowSettings(); });
    settingsSheet.hooks.is3D = [this] { return boardMode.Is3D(); };
    settingsSheet.hooks.setBoardMode = [this](bool threeD) { boardMode.SetBoardMode(threeD, true); };
}

void RunningGame::WireDeeds() {
    view.Board().Tiles().OnTapped.Listen([this](int square) { deeds.deed.ShowPropertyPopup(square); });
    view.Panel().OnPlayerTapped.Listen([this](int player) { deeds.portfolio.ShowPortfolio(player); });
    // A trade is struck in the builder and not in a step of the loop, so the loop is asked to
    // present what is pending.
    deeds.tradeBuilder.traded.Listen([this] { loop.PresentPendingWhileIdle(); });
    // The bot may offer a trade before its step; what comes of it is returned to the loop.
    loop.beforeBotStep = [this](int bot) { return deeds.incomingOffer.MaybeBotOffersTrade(bot); };
}

void RunningGame::WireFeedback() {
    // These are calls and not values, because the board mode, the pace and the settings can change
    // during a game.
    feedback.table.isHuman = [this](int player) { return match.IsHuman(player); };
    feedback.table.is3D = [this] { return view.Is3D(); };
    feedback.table.animateDice = [this] { return _game.settings.animateDice; };
    feedback.table.speedFactor = [this] { return _game.pace.SpeedFactor(); };
    feedback.humanTurnStarted.Listen([this](int player) { view.TurnToast(player); });
    // The flag is read when the game ends and not now, so it tells whether the win has been
    // celebrated by then.
    loop.gameOver.Listen([this] { feedback.GameOverFeedback(match.State().winner, cinematics.winCelebrated); });
    // Captures the audio alone, which belongs to the context and outlives this game.
    view.Board().Card().OnMoment.Listen([&audio = _game.app.audio](CardOverlay::Moment moment) {
        switch (moment) {
        case CardOverlay::Moment::Drawn: return audio.Play(Sfx::Card, 0.75f);
        case CardOverlay::Moment::Placed: return audio.Play(Sfx::CardPlace, 0.55f);
        case CardOverlay::Moment::TakenAway: return audio.Play(Sfx::CardAway, 0.4f);
        }
    });
}

void RunningGame::WireScenes() {
    feedback.table.momentsOn = [this] { return cinematics.CinematicsOn(); };
    // The router belongs to the controller and keeps a reference to cinematics, so the back key
    // must not be handled once this game is gone. The controller destroys the game before its
    // menus, which keeps to that.
    _game.menus.back.Add(BackLayer::Scene, cinematics, &Cinematics::Playing, &Cinematics::Skip);
    CardOverlay& card = view.Board().Card();
    card.flipCardIn = [this](DeckLook deck, bool full) { return cardFlip.FlipCardIn(std::move(deck), full); };
    card.beforeReading = [this] { return cinematics.TakeShot("05-card"); };
    // The walker is not given the jail, so the two meet here: the sounds are started first, then
    // the lock-up.
    walker.jailed.Listen([this](int player) {
        jail.JailBoardSounds(player);
        jail.LockUp();
    });
}

} // namespace quendari
