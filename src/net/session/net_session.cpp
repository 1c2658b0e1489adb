/*
 * Runs what host and client have in common: pumping the link, handing events to the handlers of
 * the current role, relaying actions and closing. `Update` reads one event at a time and stops as
 * soon as a handler closes the session or leaves it waiting for an engine. Received actions are
 * only queued there; the owner applies them with `ApplyNext`, and the relay's signal then decides
 * what is broadcast. The role is a flag tested on each use, because a client can become the host
 * in mid-game.
 */
#include "net/session/net_session.hpp"

#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/rules/enum_names.hpp"
#include "core/rules/game_engine.hpp"

#include <fmt/core.h>

namespace quendari {

std::unique_ptr<NetSession> NetSession::Host(std::shared_ptr<INetLink> link, std::string name, std::string look) {
    std::unique_ptr<NetSession> session(new NetSession(true, std::move(link), name, look));
    session->_lobby.Open(std::move(name), std::move(look));
    // Counts the open seats, so the lobby must have been opened before.
    session->UpdateBeacon();
    return session;
}

std::unique_ptr<NetSession> NetSession::Join(std::shared_ptr<INetLink> link, std::string name, std::string look) {
    return std::unique_ptr<NetSession>(new NetSession(false, std::move(link), std::move(name), std::move(look)));
}

NetSession::NetSession(bool isHost, std::shared_ptr<INetLink> link, std::string name, std::string look)
    : _link(std::move(link)), _name(std::move(name)), _look(std::move(look)), _isHost(isHost) {
    _relay.Applied.Listen([this](const NetMessage& act, bool received) { OnApplied(act, received); });
}

NetSession::~NetSession() {
    Leave();
}

void NetSession::Update(double now) {
    if (_closed) return;
    if (_playingOut && !HasAction()) return End("host-left");
    _clock = now;
    _link->Tick(now);
    // What follows a save is numbered from that save, so it waits in the link until the new engine is there.
    for (NetEvent event; !_closed && !_awaitingEngine && !_playingOut && _link->TryRead(event);) {
        if (event.kind == NetEventKind::Restarted)
            Rebound();
        else if (event.kind == NetEventKind::Failed)
            OnLinkFailed();
        else if (_isHost)
            OnHostEvent(event);
        else
            OnClientEvent(event);
    }
}

void NetSession::OnLinkFailed() {
    if (!_suspended) End(_started ? "lost" : "failed");
}

void NetSession::Leave() {
    if (_closed) return;
    _link->Broadcast({.t = "bye"}, NoPeer);
    _closed = true;
    _relay.Detach();
    _link->Dispose();
}

void NetSession::End(const std::string& reason) {
    if (_closed) return;
    // Set before the signal, so that a handler of `Ended` which calls `Leave` finds the session
    // closed and nothing happens twice.
    _closed = true;
    _relay.Detach();
    _link->Dispose();
    Ended.Emit(reason);
}

int NetSession::ActiveSeats() const {
    return _lobby.Count(LobbySeat::Host) + _lobby.Count(LobbySeat::Taken) + _lobby.Count(LobbySeat::Bot);
}

// For the host a bot is local, as it has no peer; for a client everyone but its own player is
// remote, bots included.
bool NetSession::IsRemote(int player) const {
    if (!IsPlayer(player)) return false;
    return _isHost ? PeerOf(player) != NoPeer : player != _myPlayer;
}

void NetSession::Attach(GameEngine& engine) {
    if (_closed) return;
    _relay.Attach(engine);
    _playerCount = Count(engine.state.players);
    _awaitingEngine = false;
    // Needs the new player count. A sync may have named players that this game does not have: with
    // three players, {1, 5} becomes {1}.
    std::erase_if(_away, [this](int player) { return !IsPlayer(player); });
    if (!IsPlayer(_myPlayer)) _myPlayer = -1;
}

// The host sends on every action, its clients' too, so a client gets its own action back as an
// echo. A client sends only what it did itself and remembers the hash, which `OnHostAction`
// compares with that echo.
void NetSession::OnApplied(const NetMessage& act, bool received) {
    if (!_isHost) {
        if (received) return;
        _relay.RememberSent(act.n, act.hash);
    }
    _link->Broadcast(act, NoPeer);
}

bool NetSession::NextIsFromPeer() const {
    return (_relay.Next() != nullptr) && _relay.Next()->peer != NoPeer;
}

bool NetSession::ApplyNext() {
    if (!HasAction() || !_relay.Engine()) return false;
    const ActionRelay::Entry entry = _relay.Take();
    return _isHost ? ApplyAsHost(entry) : ApplyAsClient(entry);
}

void NetSession::TraceMismatch(const ActionRelay::Entry& entry, bool applied) {
    Trace.Emit(fmt::format("{}: apply mismatch ok={} n={} count={} kind={} peer={}",
                           _isHost ? "host" : Cat("client ", _myPlayer), TrueFalse(applied), entry.n, _relay.Running(),
                           NameOf(entry.action.kind), entry.peer));
}

void NetSession::SendChat(int phrase) {
    if (_closed || !_started || _suspended || _myPlayer < 0) return;
    _link->Broadcast({.t = "chat", .seat = _myPlayer, .n = phrase}, NoPeer);
}

// `seat` is the receiver and `n` the sender. The host's own notes go through `Route` like those of
// its clients, so that `_consent` observes them as well.
void NetSession::SendNote(int player, std::string_view kind, std::optional<GameAction> trade,
                          std::optional<std::string> text) {
    if (_closed || !_started) return;
    const NetMessage note{.t = "note",
                          .seat = player,
                          .n = _myPlayer,
                          .name = std::string(kind),
                          .text = std::move(text),
                          .act = std::move(trade)};
    if (_isHost)
        Route(note);
    else
        _link->Broadcast(note, NoPeer);
}

// Tells no other device; `HostPeerGone` broadcasts the change itself. A bot level that is already
// set is kept.
void NetSession::TurnIntoBot(int player) {
    if (!IsPlayer(player)) return;
    _away.insert(player);
    if (GameEngine* engine = _relay.Engine()) {
        PlayerState& seat = engine->state.players[player];
        seat.isBot = true;
        if (seat.botLevel == BotLevel::None) seat.botLevel = BotLevel::Normal;
    }
    PlayerLeft.Emit(player);
}

// Does nothing for a player who is not in `_away`, so a "back" for a bot from the lobby does not
// make it human.
bool NetSession::MarkBack(int player) {
    if (_away.erase(player) == 0) return false;
    if (GameEngine* engine = _relay.Engine()) {
        PlayerState& seat = engine->state.players[player];
        seat.isBot = false;
        seat.botLevel = BotLevel::None;
    }
    return true;
}

void NetSession::Resume(std::shared_ptr<INetLink> link) {
    if (!link || _closed) return;
    // The same link may be passed again, and must then stay open.
    if (link != _link) std::exchange(_link, std::move(link))->Dispose();
    Rebound();
}

// Allows a new hello, then compares the roles. If the link's role is unchanged, that is all. A
// client in a game with an engine takes over as host; a host that finds itself on a client link
// ends, and so does a started client without an engine.
void NetSession::Rebound() {
    _helloSent = false;
    if (_link->IsHost() == _isHost) return;
    if (!_isHost && _started && _relay.Engine())
        BecomeHost();
    else if (_isHost || _started)
        End("host-left");
}

} // namespace quendari
