/*
 * Leads the self-check from the menu into a game, back out, and into a saved game again, with
 * pictures on the way. Leaving and resuming both go through `RestartGame`, so what has to be
 * remembered across it is kept in the app's `selfCheck` flags and not in the game. Those flags are
 * set before the restart and decide what happens on the next round. The helpers that read the turn
 * number need a running game.
 */
#include "app/selfcheck/menu_driver.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/avatar_passes.hpp"
#include "app/selfcheck/menu_passes.hpp"
#include "app/selfcheck/self_check.hpp"
#include "art/stage/board_stage.hpp"
#include "base/text.hpp"
#include "core/rules/enum_names.hpp"

namespace quendari {

namespace {

int TurnNumber(const SelfCheck& check) {
    return check.Table().match.State().turnNumber;
}

Task WalkThroughMenu(SelfCheck& check) {
    co_await check.Capture("00-menu");
    co_await SmokeSetup(check);
    co_await SmokeMenuInEnglish(check);
    co_await SmokeMenuSettings(check);
    co_await SmokeAvatarEditor(check);
    co_await SmokeNames(check);
    co_await SmokeMenuGuide(check);
    co_await SmokeRecords(check);
    co_await SmokeChallenges(check);
    co_await SmokeOptions(check);
    co_await SmokeComfortMenu(check);
    // The passes leave the menu on various pages, so it is brought back to the home page before
    // the game is started.
    check.game.menus.pages.GoMenu(MenuPage::Home);
}

Task CheckLeaveQuestion(SelfCheck& check) {
    QuendariGame& game = check.game;
    const PassTurn turn = co_await check.TakeTurn();
    // Asking over another question would strand whoever waits for its answer.
    if (!turn.tableFree) {
        if (game.Running()) SmokeLog::Info("exit-confirm skipped — the table was never free");
        co_return;
    }

    check.Table().menus.ConfirmExitToMenu();
    co_await check.Capture("18-exit-confirm");
    co_await NextFrame();
    // The question is closed by the back key, as a player would do it. The popup must be gone and
    // the game no longer held, since a closed question over a halted game would also be a failure.
    game.HandleBack();
    if (game.shell.PopupOpen() || game.pace.Held()) SmokeLog::Error("back key did not close the exit confirm");
    // Closes the question even if the back key did not, so that it cannot block what follows.
    game.shell.ClosePopup();
}

Task LeaveToMenu(SelfCheck& check) {
    co_await Seconds(3);
    const PassTurn turn = co_await check.TakeTurn();
    // Logged before the restart, while there is still a table to read the turn from.
    SmokeLog::Info(Cat("exit-to-menu at turn ", TurnNumber(check)));
    check.game.RestartGame(true);
}

Task CountSurvivors(SelfCheck& check) {
    co_await Seconds(2);
    const int stages = Counted<BoardStage>::Alive();
    const int games = Counted<QuendariGame>::Alive();
    const std::string census = Cat("stages=", stages, " games=", games, " turn=", TurnNumber(check));
    // By now one game has been left and another started. One game must be alive and at most one
    // stage; a second of either means that something still holds on to the game that was left.
    SmokeLog::Verdict(stages <= 1 && games == 1, "after-exit " + census, "after-exit leak " + census);
}

} // namespace

Task SmokeMenu(SelfCheck& check) {
    QuendariGame& game = check.game;
    co_await Seconds(0.8);
    if (check.SnapshotsOn()) co_await WalkThroughMenu(check);
    game.menus.StartFromMenu();
    if (!game.Running()) co_return;

    co_await Seconds(5);
    co_await CheckLeaveQuestion(check);
    if (!game.app.environment.IsOn("QUENDARI_SMOKE_EXIT")) co_return;
    // `exchange` returns the old flag and sets it in one step: the first round finds `false` and
    // leaves the game, and the next finds `true` and counts what is still alive.
    if (std::exchange(game.app.selfCheck.smokeExited, true))
        co_await CountSurvivors(check);
    else
        co_await LeaveToMenu(check);
}

Task SmokeTutorial(SelfCheck& check) {
    co_await Seconds(11);
    const PassTurn turn = co_await check.TakeTurn();
    GuideSheet& guide = check.game.menus.guide;
    // Pages count from zero and pictures from one, so page 0 becomes "42-guide-1".
    for (int page = 0, count = Count(guide.Pages()); page < count; ++page) {
        guide.ShowGuide(page);
        co_await check.Capture(Cat("42-guide-", page + 1));
    }
    guide.CloseGuide();

    TipCard& tips = check.Table().menus.tips;
    tips.ShowTip(Tip::Buy);
    co_await check.Capture("43-tip-buy");
    tips.ShowTip(Tip::Jail);
    co_await check.Capture("43-tip-jail");
    // An empty tip takes the last card off the table again.
    tips.ShowTip(std::nullopt);
}

Task SmokeResumeExit(SelfCheck& check) {
    co_await Seconds(14);
    const PassTurn turn = co_await check.TakeTurn();
    const Match& match = check.Table().match;
    // A finished game is neither saved nor restarted, and the pending flag stays as it was.
    if (match.IsOver()) co_return;

    check.game.saves.WriteSave(match.CaptureSave());
    check.game.app.selfCheck.smokeResumePending = true;
    SmokeLog::Info(Cat("resume: saved at turn ", TurnNumber(check), " phase ", NameOf(match.State().phase)));
    check.game.RestartGame(true);
}

Task SmokeResumeFromMenu(SelfCheck& check) {
    QuendariGame& game = check.game;
    // Both flags change before the first check, so they are right even when the pass gives up
    // early.
    game.app.selfCheck.smokeResumePending = false;
    game.app.selfCheck.smokeResumeDone = true;
    if (!game.menus.pages.SavedGame()) co_return SmokeLog::Error("resume: menu has no saved game");

    co_await NextFrame();
    co_await check.Capture("00-menu-continue");
    // Turned into text before the game is continued, so the comparison does not depend on what the
    // menu holds afterwards.
    const std::string before = Normalised(*game.menus.pages.SavedGame());
    game.menus.ContinueFromMenu();
    if (!game.Running()) co_return SmokeLog::Error("resume: engine was not restored");

    // No wait may stand between continuing and this capture: a move made in the meantime would
    // show up as a mismatch.
    const std::string after = Normalised(check.Table().match.CaptureSave());
    SmokeLog::Verdict(before == after, Cat("resume ok turn=", TurnNumber(check)), "resume mismatch");
    co_await Seconds(1);
    co_await check.Capture("19-resumed");
}

} // namespace quendari
