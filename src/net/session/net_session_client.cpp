// The client's half of a session: following the host, and what happens when it is lost.

#include "net/session/net_session.hpp"

#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/rules/game_engine.hpp"

namespace quendari {

void NetSession::OnClientEvent(const NetEvent& event) {
    if (event.kind == NetEventKind::Connected) {
        SendHello();
    } else if (event.kind == NetEventKind::Closed) {
        OnHostLost(false);
    } else if (event.msg.t == "bye") {
        OnHostLost(true);
    } else if (event.msg.t == "deny") {
        // A suspended client survives a refusal, since its owner may still call `Resume` with
        // another link.
        if (!_suspended) End("denied:" + event.msg.text.value_or(""));
    } else if (_started) {
        OnGameMessage(event.msg);
    } else {
        OnLobbyMessage(event.msg);
    }
}

void NetSession::SendHello() {
    // One hello for each connection; `Rebound` clears the flag when the link changes or restarts.
    if (std::exchange(_helloSent, true)) return;
    NetMessage hello{.t = "hello", .ver = NetProtocol, .name = _name, .look = _look};
    // In a running game the hello claims the old place. `Readmit` compares the game id with its
    // own and looks the player up by index.
    if (_started) {
        hello.seat = _myPlayer;
        hello.game = _gameId;
    }
    _link->Broadcast(hello, NoPeer);
}

void NetSession::OnLobbyMessage(const NetMessage& message) {
    if (message.t == "lobby") {
        if (message.seats) _lobby.Copy(*message.seats);
        _rulesText = message.text.value_or("");
        _turnSeconds = message.timer;
        LobbyChanged.Emit();
    } else if (message.t == "start") {
        _started = true;
        // Must come before the signal. A handler may call `Attach` at once, which clears
        // `_awaitingEngine`; adopting afterwards would set it again and `Update` would read no
        // more events.
        AdoptGame(message);
        GameStarted.Emit(message.save.value_or(""));
    }
}

void NetSession::OnGameMessage(const NetMessage& message) {
    if (message.t == "act") {
        OnHostAction(message);
    } else if (message.t == "sync") {
        OnSync(message);
    } else if (message.t == "bot") {
        TurnIntoBot(message.seat);
    } else if (message.t == "back") {
        if (MarkBack(message.seat)) PlayerBack.Emit(message.seat);
    } else if (message.t == "note") {
        if (message.seat == _myPlayer) Note.Emit(message);
    } else if (message.t == "chat") {
        if (message.seat != _myPlayer) Chat.Emit(message.seat, message.n);
    }
}

void NetSession::OnSync(const NetMessage& sync) {
    AdoptGame(sync);
    _awaitingSync = _suspended = _hostQuit = false;
    _epoch = sync.epoch;
    // `AdoptGame` has emptied the set, so it now holds just what the host listed. It has to be
    // filled before `Resynced`, whose handler may attach the engine and so remove indices out of
    // range.
    if (sync.away) _away.insert(sync.away->begin(), sync.away->end());
    Resynced.Emit(sync.save.value_or(""));
}

void NetSession::AdoptGame(const NetMessage& message) {
    _myPlayer = message.seat;
    _hostPlayer = message.host;
    _turnSeconds = message.timer;
    if (message.game) _gameId = *message.game;
    _away.clear();
    // `n` is the number of actions already contained in the save: after a restart at 40, the next
    // one from the host is 41.
    _relay.Restart(message.n);
    _awaitingEngine = true;
}

void NetSession::OnHostAction(const NetMessage& message) {
    // A suspended client overhears these between connecting and being readmitted; its sync will include them.
    if (_awaitingSync || _suspended || !message.act) return;
    // With 10 applied and 11 and 12 waiting, 9 is an echo whose hash must agree, 13 is queued, and
    // 14 shows a gap and asks for the whole game. Another 11 or 12 matches no branch and is
    // dropped.
    if (message.n <= _relay.Running()) {
        if (!_relay.EchoAgrees(message.n, message.hash)) RequestSync();
    } else if (message.n == _relay.Expected()) {
        _relay.Queue({*message.act, message.n, message.hash});
    } else if (message.n > _relay.Expected()) {
        RequestSync();
    }
}

bool NetSession::ApplyAsClient(const ActionRelay::Entry& entry) {
    const ActionRelay::Outcome outcome = _relay.Apply(entry);
    if (outcome == ActionRelay::Outcome::InStep) return true;
    TraceMismatch(entry, outcome == ActionRelay::Outcome::Drifted);
    RequestSync();
    return false;
}

void NetSession::RequestSync() {
    // One request is enough: until the sync arrives, `OnHostAction` ignores actions and further
    // calls end here.
    if (std::exchange(_awaitingSync, true)) return;
    Trace.Emit(Cat("client ", _myPlayer, ": request sync at ", _relay.Running()));
    // The waiting actions build on a state that the host's save will replace.
    _relay.DiscardAll();
    _link->Broadcast({.t = "needsync"}, NoPeer);
}

void NetSession::OnHostLost(bool hostQuit) {
    if (Suspend(hostQuit)) return;
    // A host whose table is faster may leave a finished game while this one is still showing its last turns.
    _playingOut = HasAction();
    if (!_playingOut) End(_started || hostQuit ? "host-left" : "lost");
}

bool NetSession::Suspend(bool hostQuit) {
    if (_isHost || !_started || Recover == Recovery::None) return false;
    if (hostQuit && Recover != Recovery::Migrate) return false;
    // A goodbye is remembered: a plain close that follows it does not make the host worth reaching
    // again.
    _hostQuit = _hostQuit || hostQuit;
    // A second loss while suspended must not raise `Interrupted` again.
    if (std::exchange(_suspended, true)) return true;
    _awaitingSync = false;
    Interrupted.Emit();
    return true;
}

void NetSession::GiveUp() {
    if (_suspended) End("host-left");
}

void NetSession::DebugDrop() {
    if (_isHost || _closed) return;
    _link->Dispose();
    Suspend(false);
}

void NetSession::BecomeHost() {
    _isHost = true;
    _suspended = _hostQuit = _awaitingSync = false;
    _hostPlayer = _myPlayer;
    _epoch = SaturatingAdd(_epoch, 1);
    // The old host may have listed this player as away, with a bot in its place.
    MarkBack(_myPlayer);
    Promoted.Emit();
    // The other humans go into `_away`, without which `Readmit` would deny them when they connect
    // here. The engine is tested on each round because a handler of `PlayerLeft` may detach it.
    for (int player = 0; player < _playerCount && _relay.Engine(); ++player) {
        const PlayerState& seat = _relay.Engine()->state.players[player];
        if (player != _myPlayer && !seat.isBot && !seat.bankrupt) TurnIntoBot(player);
    }
}

// Counts the humans before this player, without bots and the host. If player 0 is the host, 1 a
// bot, and 2 and 3 are human, player 2 has rank 0 and player 3 has rank 1.
int NetSession::SuccessorRank() const {
    if (!_relay.Engine()) return -1;
    int rank = 0;
    for (const PlayerState& player : _relay.Engine()->state.players) {
        if (player.isBot || player.index == _hostPlayer) continue;
        if (player.index == _myPlayer) return rank;
        ++rank;
    }
    return -1;
}

} // namespace quendari
