#pragma once

#include "base/signal.hpp"
#include "net/session/action_relay.hpp"
#include "net/session/link.hpp"
#include "net/session/lobby.hpp"
#include "net/session/trade_consent.hpp"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace quendari {

class GameEngine;

/// One network game as this device sees it. Every device runs its own engine; the host decides the order of the
/// actions, and a client that drifts is sent the whole game again. docs/protocol.md describes the exchange.
///
/// Main thread only. A handler may call any operation, but must not destroy the session.
class NetSession {
public:
    static constexpr int Seats = Lobby::Seats;
    /// The host passes on no more of one player's phrases than this allows.
    static constexpr double SecondsBetweenChats = 1.5;

    /// What a client does when it loses its host during a game.
    enum class Recovery {
        None,    ///< the game ends
        Rejoin,  ///< it waits to be given a new link to the same host
        Migrate, ///< it also outlives a host that says goodbye, and may become the host
    };

    static std::unique_ptr<NetSession> Host(std::shared_ptr<INetLink> link, std::string name, std::string look);
    static std::unique_ptr<NetSession> Join(std::shared_ptr<INetLink> link, std::string name, std::string look);

    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;
    /// Leaves.
    ~NetSession();

    Signal<> LobbyChanged;
    /// A client's save to restore and `Attach`. No further event is handled until then.
    Signal<const std::string&> GameStarted;
    Signal<const std::string&> Resynced;
    /// A player turned into a bot, or is human again.
    Signal<int> PlayerLeft;
    Signal<int> PlayerBack;
    /// Another player and the index of their phrase.
    Signal<int, int> Chat;
    /// A note for this device's player, from player `n`.
    Signal<const NetMessage&> Note;
    /// The host is lost: `Resume` or `GiveUp`.
    Signal<> Interrupted;
    Signal<> Promoted;
    /// "failed", "lost", "host-left" or "denied:" and the host's word. Not raised by `Leave`.
    Signal<const std::string&> Ended;
    /// Why an action was refused or a resync asked for.
    Signal<const std::string&> Trace;

    Recovery Recover = Recovery::None;

    /// Drives the link and handles what it has received. `now` is real time in seconds.
    void Update(double now);
    /// Says goodbye and closes the link.
    void Leave();

    bool IsHost() const { return _isHost; }
    bool Started() const { return _started; }
    bool Closed() const { return _closed; }

    // The lobby. Only the host can change it, and only before the start.

    const LobbySeat& Seat(int seat) const { return _lobby.List()[seat]; }
    const std::string& RulesText() const { return _rulesText; }
    /// 0 for no limit.
    int TurnSeconds() const { return _turnSeconds; }
    /// Seats that will play, and those of them that are on other devices.
    int ActiveSeats() const;
    int JoinedCount() const { return _lobby.Count(LobbySeat::Taken); }

    /// Open, Bot, Off and round again; a seated player is removed.
    void CycleSeat(int seat);
    void SetTurnSeconds(int seconds);
    void SetRulesText(std::string text);
    /// Attaches the engine and sends it to everyone seated. `seatToPlayer` has -1 for a seat that does not play.
    void BeginGame(GameEngine& engine, const std::array<int, Seats>& seatToPlayer);

    // The game.

    /// Player indices, -1 until known.
    int MyPlayer() const { return _myPlayer; }
    int HostPlayer() const { return _hostPlayer; }
    const std::string& GameId() const { return _gameId; }
    /// Whether another device decides for that player.
    bool IsRemote(int player) const;

    /// Relays the engine's actions from now on. `Detach` before the engine dies.
    void Attach(GameEngine& engine);
    void Detach() { _relay.Detach(); }

    bool HasAction() const { return _relay.Next() != nullptr && !AwaitingSync(); }
    bool NextIsFromPeer() const;
    /// Applies the oldest received action. False when there was none, or it was refused or put a client out of step.
    bool ApplyNext();
    /// This client's game is about to be replaced by the host's.
    bool AwaitingSync() const { return _awaitingSync || _awaitingEngine; }

    void SendChat(int phrase);
    /// `kind` is one of `NoteKind`.
    void SendNote(int player, std::string_view kind, std::optional<GameAction> trade = {},
                  std::optional<std::string> text = {});

    // Losing the host.

    bool Suspended() const { return _suspended; }
    /// The host said goodbye, so there is no point in trying to reach it.
    bool HostQuit() const { return _hostQuit; }
    /// How many times the game has changed hosts.
    int Epoch() const { return _epoch; }
    /// This device's place, from 0, among the humans who could take over; -1 when it is not one of them.
    int SuccessorRank() const;

    /// Carries on over another link. Over a host link, this device becomes the host.
    void Resume(std::shared_ptr<INetLink> link);
    void GiveUp();
    /// Cuts a client's connection as a failing network would.
    void DebugDrop();

private:
    NetSession(bool isHost, std::shared_ptr<INetLink> link, std::string name, std::string look);

    void OnLinkFailed();
    void End(const std::string& reason);
    void OnApplied(const NetMessage& act, bool received);
    void TraceMismatch(const ActionRelay::Entry& entry, bool applied);
    bool IsPlayer(int player) const { return player >= 0 && player < _playerCount; }
    void TurnIntoBot(int player);
    bool MarkBack(int player);
    void Rebound();

    // The host's half: net_session_host.cpp.
    void OnHostEvent(const NetEvent& event);
    void OnHostMessage(int peer, const NetMessage& message);
    void OnHello(int peer, const NetMessage& hello);
    void Readmit(int peer, const NetMessage& hello);
    void OnClientAction(int peer, int player, const NetMessage& message);
    void OnClientChat(int peer, int player, int phrase);
    void OnClientNote(int player, const NetMessage& message);
    bool ApplyAsHost(const ActionRelay::Entry& entry);
    void Reject(const ActionRelay::Entry& entry, std::int64_t expected, bool onTurn);
    void Route(const NetMessage& note);
    bool Deliver(const NetMessage& note);
    void SendSync(int peer);
    NetMessage GameMessage(std::string type, int player) const;
    void HostPeerGone(int peer);
    void Deny(int peer, std::string reason);
    void Kick(int peer, Parting parting);
    void PushLobby();
    void UpdateBeacon();
    bool HostsLobby() const { return _isHost && !_started && !_closed; }
    int PeerOf(int player) const;

    // The client's half: net_session_client.cpp.
    void OnClientEvent(const NetEvent& event);
    void OnLobbyMessage(const NetMessage& message);
    void OnGameMessage(const NetMessage& message);
    void SendHello();
    void OnSync(const NetMessage& sync);
    void AdoptGame(const NetMessage& message);
    void OnHostAction(const NetMessage& message);
    bool ApplyAsClient(const ActionRelay::Entry& entry);
    void RequestSync();
    void OnHostLost(bool hostQuit);
    bool Suspend(bool hostQuit);
    void BecomeHost();

    std::shared_ptr<INetLink> _link;
    std::string _name;
    std::string _look;
    bool _isHost;
    bool _started = false;
    bool _closed = false;
    double _clock = 0;

    Lobby _lobby;
    std::string _rulesText;
    int _turnSeconds = 0;

    ActionRelay _relay;
    std::string _gameId;
    int _playerCount = 0;
    int _myPlayer = -1;
    int _hostPlayer = -1;
    int _epoch = 0;
    /// Players whose device is gone; a bot plays for them until they return.
    std::set<int> _away;

    /// Every open connection. Whatever a kicked peer had already sent is dropped, because it is not in here.
    std::map<int, std::string> _peerIdentity;
    std::map<int, int> _peerPlayer;
    std::map<int, double> _lastChat;
    TradeConsent _consent;

    bool _helloSent = false;
    bool _awaitingSync = false;
    bool _awaitingEngine = false;
    bool _suspended = false;
    bool _hostQuit = false;
    /// The host has left for good; the session ends once its last actions have been applied.
    bool _playingOut = false;
};

} // namespace quendari
