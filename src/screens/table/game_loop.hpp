#pragma once

#include "base/hold.hpp"
#include "base/signal.hpp"
#include "base/task.hpp"

namespace quendari {

class ActionBar;
class Match;
class Pace;
class Presenter;
class RemotePlay;

/// Drives a game: finds who must act, gets one decision from that bot, peer or human, presents what came of it, and
/// goes round again.
class GameLoop {
public:
    /// `remote` is null in a local game.
    GameLoop(Match& match, Presenter& presenter, ActionBar& bar, const Pace& pace, float botThinkTime,
             RemotePlay* remote, Scheduler& scheduler);

    /// The last event has been shown and the loop has ended.
    Signal<> gameOver;
    /// Runs before each decision of a bot, and may hold it up: the bot's chance to offer a human a trade.
    std::function<Task(int bot)> beforeBotStep;
    /// When set, it decides for the humans at this device: the self-check's player in a network game.
    std::function<void(int actor)> standIn;

    void Start() { _tasks.Start(Run()); }
    /// Abandons the game where it stands.
    void Stop();

    /// Presents what was done outside the turn flow while a human's turn is waiting, with the bar disabled meanwhile.
    void PresentPendingWhileIdle();

    /// While the hold lasts the loop stops between two decisions, with everything so far presented.
    [[nodiscard]] Hold Pause() { return _pauses.Take(); }
    /// The loop is neither deciding nor presenting.
    bool Parked() const { return _parked.Held() || !_tasks.Busy(); }

private:
    Task Run();
    Task Decide(int actor);
    Task BotDecides(int bot);
    Task StandInDecides(int actor);
    Task HumanDecides(int actor, bool turnGoesOn);
    Task AwaitChoice(int actor, bool clockRunning);
    void RunChoice(int actor);
    bool InputBlocked() const;

    Match& _match;
    Presenter& _presenter;
    ActionBar& _bar;
    const Pace& _pace;
    float _botThinkTime;
    RemotePlay* _remote;
    static constexpr int NoActor = -1;

    /// The human whose turn was only interrupted to show a trade.
    int _turnGoesOnFor = NoActor;
    Holds _pauses;
    Holds _parked;
    TaskScope _tasks;
};

} // namespace quendari
