/*
 * Starts the self-check's routines at the two moments the app reports, the menu and the start of a
 * game, and makes them take turns. Routines run side by side, and those that force state go
 * through TakeTurn, whose holds shut out other passes until the returned value is gone. LetPlay
 * watches the same hold, so the time passes take is not counted as play.
 */
#include "app/selfcheck/self_check.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/game_driver.hpp"
#include "app/selfcheck/menu_driver.hpp"
#include "app/selfcheck/net_check.hpp"
#include "app/selfcheck/online_check.hpp"
#include "app/selfcheck/table_passes.hpp"

namespace quendari {

SelfCheck::SelfCheck(QuendariGame& controller) : game(controller), _tasks(controller.app.scheduler) {}

// The order decides when several are set: online play comes before the local network, and both
// before a pending resume.
void SelfCheck::MenuShown() {
    if (OnlineSmokeRole(game.app.environment))
        Start(SmokeOnline(*this));
    else if (NetSmokeRole(game.app.environment))
        Start(SmokeNet(*this));
    else if (game.app.selfCheck.smokeResumePending)
        Start(SmokeResumeFromMenu(*this));
    else
        Start(SmokeMenu(*this));
}

void SelfCheck::GameBegan(bool isNewGame) {
    // A network game gets no exercise, resume, tutorial or comfort pass.
    const bool local = !game.app.net.NetGame();
    if (local) Start(SmokeExercise(*this));
    const bool checksResume = game.app.environment.IsOn("QUENDARI_SMOKE_RESUME") && !game.app.selfCheck.smokeResumeDone;
    if (local && isNewGame && checksResume) Start(SmokeResumeExit(*this));
    if (!SnapshotsOn()) return;
    Start(TimedSnapshots(*this));
    Start(SmokeSettings(*this));
    if (local) Start(SmokeTutorial(*this));
    if (local) Start(SmokeComfortGame(*this));
}

RunningGame& SelfCheck::Table() const {
    return *game.Running();
}

bool SelfCheck::SnapshotsOn() const {
    return game.snapshots.On();
}

TaskOf<bool> SelfCheck::Capture(std::string name) {
    return game.snapshots.Capture(std::move(name));
}

void SelfCheck::CaptureOnce(std::string name) {
    if (game.snapshots.FirstTime(name)) Start(CaptureInTurn(std::move(name)));
}

Task SelfCheck::CaptureInTurn(std::string name) {
    const PassTurn turn = co_await TakeTurn();
    co_await Capture(name);
}

TaskOf<PassTurn> SelfCheck::TakeTurn() {
    constexpr double Patience = 40;
    // Nothing may suspend between the end of this wait and the Take below, or another pass could
    // slip in.
    co_await Until([this] { return !_turn.Held(); });
    PassTurn turn;
    turn.turn = _turn.Take();
    RunningGame* table = game.Running();
    if (!table) co_return turn;

    turn.pause = table->loop.Pause();
    // If the loop has not parked in time, the turn is still handed over, with tableFree false.
    // Callers that need a still table must look at it.
    const bool still = co_await Until([table] { return table->loop.Parked(); }, Patience);
    turn.tableFree = still && !table->match.IsOver() && !game.shell.PopupOpen();
    if (table->autoSave) {
        // Writes out the true state first. After Suspend, nothing a pass forces can reach the
        // save.
        table->autoSave->Flush();
        turn.noSaving = table->autoSave->Suspend();
    }
    co_return turn;
}

Task SelfCheck::LetPlay(float seconds) {
    while (seconds > 0) {
        const float frame = co_await NextFrame();
        // Frames that fall within another pass's turn leave the count untouched.
        if (!_turn.Held()) seconds -= frame;
    }
}

} // namespace quendari
