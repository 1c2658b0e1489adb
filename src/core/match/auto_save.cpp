/*
 * Engine events only set flags; a coroutine started in the constructor waits for them and writes,
 * so a burst of events costs one save. Direct calls to Flush go through the same flags.
 */
#include "core/match/auto_save.hpp"

#include "core/match/match.hpp"
#include "core/match/save_store.hpp"

namespace quendari {

AutoSave::AutoSave(Match& match, SaveStore& saves, Scheduler& scheduler, bool isNewGame)
    : _match(match), _saves(saves), _saveDirty(isNewGame), _newerThanFile(isNewGame),
      _onLog(match.Engine().OnLog.Connect([this](const LogEntry&) { MarkDirty(); })),
      _onAction(match.Engine().OnAction.Connect([this](const GameAction&) { MarkDirty(); })), _tasks(scheduler) {
    _tasks.Start(AutoSaveLoop());
}

void AutoSave::MarkDirty() {
    _saveDirty = true;
    _newerThanFile = true;
}

void AutoSave::Flush() {
    if (!_newerThanFile || _suspended.Held()) return;
    // Cleared before the attempt, so a failed write is not repeated by the loop until another
    // event arrives. _newerThanFile stays true then, and the next direct Flush tries again.
    _saveDirty = false;
    _newerThanFile =
        !(_match.IsOver() ? _saves.DeleteSave() : _saves.WriteSave([this] { return _match.CaptureSave(); }));
}

Task AutoSave::AutoSaveLoop() {
    for (;;) {
        co_await Until([this] { return _saveDirty && !_suspended.Held(); });
        Flush();
    }
}

} // namespace quendari
