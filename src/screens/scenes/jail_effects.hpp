#pragma once

#include "base/task.hpp"

namespace quendari {

class BoardMode;
class BoardStage;
class BoardView;
class Feedback;
class Match;
class Pace;
class StageTable;

/// The jail on the board itself, whether scenes are on or not: the cage in 3D, the bars of the jail's tile in 2D.
/// Nobody waits for these; each runs to its end and leaves everything at rest.
class JailEffects {
public:
    struct Surroundings {
        const Match& match;
        BoardView& board;
        BoardMode& mode;
        Feedback& feedback;
        const Pace& pace;
    };

    JailEffects(Surroundings table, Scheduler& scheduler) : _table(table), _tasks(scheduler) {}

    /// The clang, timed for the moment at which `LockUp` shuts the cell.
    void JailBoardSounds(int player);
    void LockUp();
    /// Another turn behind bars.
    void RattleBars(int player);
    /// Lifts the cage for a moment. The 2D board shows nothing.
    void OpenCell();

private:
    /// Null unless the 3D board shows, with a cage on it.
    [[nodiscard]] StageTable* CageTable() const;
    Task SlamCage(StageTable& cage, BoardStage& stage);
    Task LiftCage(StageTable& cage);
    Task DropBars();
    Task ShakeToken(int player);

    Surroundings _table;
    TaskScope _tasks;
};

} // namespace quendari
