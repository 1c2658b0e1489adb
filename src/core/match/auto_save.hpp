#pragma once

#include "base/hold.hpp"
#include "base/signal.hpp"
#include "base/task.hpp"

namespace quendari {

class Match;
class SaveStore;

/// Keeps the save file in step with a local game: one write in the frame after anything happened, and no file once the
/// game is over.
class AutoSave {
public:
    /// A new game is written at once, a resumed one after its first event.
    AutoSave(Match& match, SaveStore& saves, Scheduler& scheduler, bool isNewGame);

    /// Writes now if the game is newer than the file, as it also is after a failed write. For pause, quit and leaving.
    void Flush();
    /// Nothing is written while the hold lasts, so that a staged position never reaches the file.
    [[nodiscard]] Hold Suspend() { return _suspended.Take(); }

private:
    Task AutoSaveLoop();
    void MarkDirty();

    Match& _match;
    SaveStore& _saves;
    Holds _suspended;
    bool _saveDirty;     ///< Something happened since the last attempt.
    bool _newerThanFile; ///< Something happened since the last success.
    Subscription _onLog;
    Subscription _onAction;
    TaskScope _tasks;
};

} // namespace quendari
