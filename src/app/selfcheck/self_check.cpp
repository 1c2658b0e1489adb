#include "app/selfcheck/self_check.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/game_driver.hpp"
#include "app/selfcheck/table_passes.hpp"

namespace quendari {

SelfCheck::SelfCheck(QuendariGame& controller) : game(controller), _tasks(controller.app.scheduler) {}

void SelfCheck::GameBegan(bool) {
    const bool local = !game.app.net.NetGame();
    if (local) Start(SmokeExercise(*this));
    if (!SnapshotsOn()) return;
    Start(TimedSnapshots(*this));
    Start(SmokeSettings(*this));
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

TaskOf<PassTurn> SelfCheck::TakeTurn() {
    constexpr double Patience = 40;
    co_await Until([this] { return !_turn.Held(); });
    PassTurn turn;
    turn.turn = _turn.Take();
    RunningGame* table = game.Running();
    if (!table) co_return turn;

    turn.pause = table->loop.Pause();
    const bool still = co_await Until([table] { return table->loop.Parked(); }, Patience);
    turn.tableFree = still && !table->match.IsOver() && !game.shell.PopupOpen();
    if (table->autoSave) {
        table->autoSave->Flush();
        turn.noSaving = table->autoSave->Suspend();
    }
    co_return turn;
}

Task SelfCheck::LetPlay(float seconds) {
    while (seconds > 0) {
        const float frame = co_await NextFrame();
        if (!_turn.Held()) seconds -= frame;
    }
}

} // namespace quendari
