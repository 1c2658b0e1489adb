#pragma once

#include "base/task.hpp"
#include "screens/lobby/net_chat.hpp"
#include "screens/lobby/net_table.hpp"
#include "screens/lobby/net_turn_clock.hpp"

#include <optional>

namespace quendari {

class NetScreens;
enum class BotDice;
struct GameSave;

/// Joins one controller to the session: it hands the session its engine, and turns the session's events into what the
/// player sees.
class NetTableHooks {
public:
    NetTableHooks(NetState& net, NetScreens& screens, Shell& shell, Scheduler& scheduler);
    NetTableHooks(const NetTableHooks&) = delete;
    NetTableHooks& operator=(const NetTableHooks&) = delete;
    ~NetTableHooks();

    /// A client's game begins from this save, which is known to be usable.
    Signal<const GameSave&> GameStarts;
    /// Asks for a new controller: on the menu, or else in the game that `NetState::netSave` holds.
    Signal<bool> RestartRequested;

    /// Once a frame, after the scheduler's clock has moved.
    void NetUpdate();

    BotDice NetBotRng() const;
    /// A game has been built or restored. A host starts the session's game with it and a client attaches it. Returns
    /// what its loop must consult, or null when it is not a network game.
    RemotePlay* SitDown(NetTable table);

    /// Null outside a network game.
    NetChat* Chat() { return _chat ? &*_chat : nullptr; }
    const NetTurnClock* TurnClock() const { return _turnClock ? &*_turnClock : nullptr; }

private:
    void NetHook();
    void BeginAsHost(NetSession& session);
    std::optional<GameSave> ReadSave(const std::string& json) const;
    bool GameOver() const;

    void NetOnStart(const std::string& json);
    void NetOnResync(const std::string& json);
    void NetOnPlayerLeft(int player);
    void NetOnPlayerBack(int player);
    void NetOnPromoted();
    void NetOnInterrupted();
    void NetOnEnded(const std::string& reason);
    void ShowGameBroken(std::string message);

    Task KeepSessionTicking();
    Task NetRejoinLan();
    void NetShowBanner();

    NetState& _net;
    NetScreens& _screens;
    Shell& _shell;
    Scheduler& _scheduler;

    std::optional<NetTable> _table;
    std::optional<NetTurnClock> _turnClock;
    std::optional<NetChat> _chat;
    ui::Handle<ui::Label> _netBanner;
    double _netBannerSince = 0;

    Subscription _onOpened;
    std::vector<Subscription> _hooks;
    TaskScope _tasks;
};

} // namespace quendari
