#pragma once

#include "base/signal.hpp"
#include "base/task.hpp"
#include "core/rules/log_entry.hpp"

#include <functional>

namespace quendari {

class BoardEffects;
class BoardMode;
class Cinematics;
class Feedback;
class JailEffects;
class Match;
class Pace;
class Shell;
class Snapshots;
class TableView;
class Walker;
struct GameSettings;

/// Puts each walk before the salary that it earned, which the engine logs first.
void ReorderForPresentation(std::vector<LogEntry>& events);

/// Plays the engine's events one by one onto the shown state, slowly enough to follow.
class Presenter {
public:
    struct Stagehands {
        TableView& view;
        BoardMode& boardMode;
        BoardEffects& effects;
        Cinematics& cinematics;
        JailEffects& jail;
        Walker& walker;
        Feedback& feedback;
        const Pace& pace;
        const GameSettings& settings;
        const Shell& shell;
        Snapshots& snapshots;
    };

    Presenter(Match& match, Stagehands hands) : _match(match), _hands(hands) {}

    /// The table has been redrawn from the live game.
    Signal<> refreshed;
    /// While it answers true, holding the presentation does not stop it: other devices wait for this one.
    std::function<bool()> othersWait;

    /// Presents the match's queued events. Those that come meanwhile stay queued.
    Task PresentPending();
    /// Takes the queued events at once, without animation: for actions outside the turn flow.
    void DrainEventsImmediately();
    /// Brings the shown state into line with the engine; `animate` floats the changes of cash.
    void SyncViewWithEngine(bool animate);
    void RefreshAll();

private:
    /// What of an event's snapshot a walk has already shown.
    enum class Except { Nothing, Positions, PositionsAndJail };

    void Announce(const LogEntry& event);
    Task Show(const LogEntry& event);
    Task ShowRoll(const LogEntry& event);
    Task ShowMove(const LogEntry& event);
    Task ShowCard(const LogEntry& event);
    Task ShowGoToJail(const LogEntry& event);
    Task ShowInJail(const LogEntry& event);
    Task ShowLeaveJail(const LogEntry& event);
    Task ShowOther(const LogEntry& event);
    /// Ends at once for an event that has none, and while scenes are off.
    Task PlayScene(const LogEntry& event);

    void ApplySnapshot(const LogEntry& event, Except except = Except::Nothing);
    void ShowCash(int player, Money cash);
    bool WantsPicture(const std::string& name);

    Match& _match;
    Stagehands _hands;
};

} // namespace quendari
