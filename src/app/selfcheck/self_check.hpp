#pragma once

#include "base/hold.hpp"
#include "screens/diagnostics/snapshots.hpp"

namespace quendari {

class QuendariGame;
class RunningGame;

/// A pass's exclusive use of the app. While it lasts no other pass runs, the game loop stands still and nothing is
/// saved, so the pass may force any state that it puts back.
struct PassTurn {
    Hold turn;
    Hold pause;
    Hold noSaving;
    /// The table is still, with nothing open over it, and the game is not over.
    bool tableFree = false;
};

/// The self-check of one controller: it starts the drivers, and gives their passes what they share.
/// A pass is a free function `Task SmokeSomething(SelfCheck&)` in this folder.
class SelfCheck {
public:
    explicit SelfCheck(QuendariGame& controller);

    QuendariGame& game;

    /// Starts the one driver that leads on from the menu.
    void MenuShown();
    /// Starts the drivers of a game.
    void GameBegan(bool isNewGame);

    /// Only in a game.
    RunningGame& Table() const;
    bool SnapshotsOn() const;
    TaskOf<bool> Capture(std::string name);
    /// For a screen that comes up by itself: pictures it the first time, between two passes.
    void CaptureOnce(std::string name);

    /// Waits for the pass that is running, and then for the table to come to rest.
    TaskOf<PassTurn> TakeTurn();
    /// Waits until the bots have had that long to play, not counting the time that passes take.
    Task LetPlay(float seconds);
    /// Runs a routine beside the caller, for as long as the controller lives.
    void Start(Task routine) { _tasks.Start(std::move(routine)); }
    /// Keeps a handler connected for as long as the controller lives.
    void Keep(Hold subscription) { _kept.push_back(std::move(subscription)); }

private:
    Task CaptureInTurn(std::string name);

    Holds _turn;
    std::vector<Hold> _kept;
    TaskScope _tasks;
};

} // namespace quendari
