// The host's half of a session: who may sit where, and whose actions count.

#include "net/session/net_session.hpp"

#include "base/text.hpp"
#include "core/bots/bot_brain.hpp"
#include "core/rules/enum_names.hpp"
#include "core/rules/game_engine.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace quendari {
namespace {

/// A message that the host passes on must never outgrow what its receiver accepts. No honest one comes near these.
constexpr std::size_t LongestNoteWord = 64;
constexpr std::size_t MostTradedSquares = 256;

// Both sides count together: 200 squares given and 57 received make 257, one too many.
bool IsOversized(const GameAction& action) {
    return action.give.size() + action.receive.size() > MostTradedSquares;
}

// An absent word passes. The size is in bytes, not in characters.
bool IsOversized(const std::optional<std::string>& word) {
    return word && word->size() > LongestNoteWord;
}

// Twelve hexadecimal digits: eight from the first draw and four from the low 16 bits of the
// second.
std::string NewGameId() {
    std::random_device random;
    return fmt::format("{:08x}{:04x}", random(), random() & 0xFFFF);
}

/// An action names no seat: the engine plays it for whoever is due, so that had better be the sender.
bool MayAct(const GameEngine& engine, int player, const GameAction& action) {
    if (engine.Actor() != player) return false;
    // These four also need the sender's own turn. If player 2 has to respond during the turn of
    // player 0, `Actor` is 2 but `current` is 0, so player 2 may respond but not mortgage.
    switch (action.kind) {
    case ActionKind::BuildHouse:
    case ActionKind::SellHouse:
    case ActionKind::Mortgage:
    case ActionKind::Unmortgage: return engine.state.current == player;
    default: return true;
    }
}

// Gives false for a human partner, whose consent must have come by note. `OnClientAction` has
// already checked that `to` is a player, so it can be used as an index here.
bool BotAccepts(GameEngine& engine, const ActionRelay::Entry& trade) {
    const int partner = trade.action.to;
    if (!engine.state.players[partner].isBot) return false;
    return BotBrain(engine, partner, Rng(trade.n)).WouldAccept(trade.action.ToOffer());
}

} // namespace

void NetSession::CycleSeat(int seat) {
    // Seat 0 is the host's own and cannot be cycled.
    if (!HostsLobby() || seat < 1 || seat >= Seats) return;
    if (const int peer = _lobby.PeerAt(seat); peer != NoPeer) Deny(peer, "kicked");
    _lobby.Cycle(seat);
    PushLobby();
}

void NetSession::SetTurnSeconds(int seconds) {
    if (!HostsLobby()) return;
    // A negative time becomes 0, no limit.
    _turnSeconds = std::max(0, seconds);
    PushLobby();
}

void NetSession::SetRulesText(std::string text) {
    _rulesText = std::move(text);
    if (HostsLobby()) PushLobby();
}

void NetSession::PushLobby() {
    UpdateBeacon();
    const std::vector<LobbySeat> seats(_lobby.List().begin(), _lobby.List().end());
    _link->Broadcast({.t = "lobby", .text = _rulesText, .timer = _turnSeconds, .seats = seats}, NoPeer);
    LobbyChanged.Emit();
}

void NetSession::UpdateBeacon() {
    // The host itself makes the one extra player; bots are not counted. With two guests and one
    // open seat this announces 3 and 1, and after the start no open seat.
    _link->SetBeacon(_name, JoinedCount() + 1, _started ? 0 : _lobby.Count(LobbySeat::Open));
}

void NetSession::BeginGame(GameEngine& engine, const std::array<int, Seats>& seatToPlayer) {
    if (!HostsLobby()) return;
    _started = true;
    _gameId = NewGameId();
    _hostPlayer = _myPlayer = seatToPlayer[0];
    for (int seat = 1; seat < Seats; ++seat)
        if (_lobby.PeerAt(seat) != NoPeer && seatToPlayer[seat] >= 0)
            _peerPlayer[_lobby.PeerAt(seat)] = seatToPlayer[seat];
    // Has to precede the start messages, which take the save and the action count from the
    // attached engine and its relay.
    Attach(engine);
    _link->SetSeats(_gameId, _hostPlayer, _peerPlayer);
    for (const auto& [peer, player] : _peerPlayer) _link->Send(peer, GameMessage("start", player));
    UpdateBeacon();
}

// Needs an attached engine. `n` and the save are taken together, so that the receiver continues
// with exactly the action that follows the save.
NetMessage NetSession::GameMessage(std::string type, int player) const {
    return {.t = std::move(type),
            .seat = player,
            .n = static_cast<int>(_relay.Running()),
            .save = _relay.Engine()->CaptureSave().ToJson(),
            .game = _gameId,
            .host = _hostPlayer,
            .epoch = _epoch,
            .timer = _turnSeconds};
}

void NetSession::SendSync(int peer) {
    const auto seated = _peerPlayer.find(peer);
    if ((_relay.Engine() == nullptr) || seated == _peerPlayer.end()) return;
    // What this peer still has in the queue was decided on the game that the sync replaces.
    _relay.DiscardFrom(peer);
    NetMessage sync = GameMessage("sync", seated->second);
    sync.away.emplace(_away.begin(), _away.end());
    _link->Send(peer, sync);
}

void NetSession::OnHostEvent(const NetEvent& event) {
    if (event.kind == NetEventKind::Connected) {
        _peerIdentity[event.peer] = event.identity;
    } else if (event.kind == NetEventKind::Closed) {
        _peerIdentity.erase(event.peer);
        HostPeerGone(event.peer);
    } else if (_peerIdentity.contains(event.peer)) {
        OnHostMessage(event.peer, event.msg);
    }
}

void NetSession::OnHostMessage(int peer, const NetMessage& message) {
    if (message.t == "hello") return OnHello(peer, message);
    if (message.t == "bye") {
        Kick(peer, Parting::HasLeft);
        return HostPeerGone(peer);
    }
    const auto seated = _peerPlayer.find(peer);
    if (seated == _peerPlayer.end()) return;
    // The player comes from the connection and not from `message.seat`, so a client cannot act in
    // another's name.
    const int player = seated->second;
    if (message.t == "act") return OnClientAction(peer, player, message);
    if (message.t == "needsync") return SendSync(peer);
    if (message.t == "chat") return OnClientChat(peer, player, message.n);
    if (message.t == "note") return OnClientNote(player, message);
}

void NetSession::OnHello(int peer, const NetMessage& hello) {
    // A repeated hello from someone already seated is ignored; it must not take a second seat.
    if (_lobby.Holds(peer) || _peerPlayer.contains(peer)) return;
    if (hello.ver != NetProtocol) return Deny(peer, "version");
    if (_started) return Readmit(peer, hello);
    if (!_lobby.Admit(peer, hello.name.value_or(""), hello.look)) return Deny(peer, "full");
    PushLobby();
}

void NetSession::Readmit(int peer, const NetMessage& hello) {
    const int player = hello.seat;
    const bool inThisGame =
        (_relay.Engine() != nullptr) && hello.game == _gameId && IsPlayer(player) && player != _myPlayer;
    if (!inThisGame || !_link->MayPlay(peer, player)) return Deny(peer, "started");

    if (const int stale = PeerOf(player); stale != NoPeer) {
        // Not denied: this may be the player at a new address, who gets in once the old connection has timed out.
        if (_peerIdentity[stale] != _peerIdentity[peer]) return Kick(peer, Parting::SentAway);
        // Must be gone before the old connection reports that it closed. `HostPeerGone` then finds
        // no seat for it; otherwise it would turn the player who has just returned into a bot.
        _peerPlayer.erase(stale);
        _relay.DiscardFrom(stale);
        Kick(stale, Parting::HasLeft);
    } else if (!_away.contains(player)) {
        return Deny(peer, "started");
    }

    // `SendSync` looks the player up here, so this comes first. `MarkBack` also precedes the sync,
    // so that the save and the away list already show the player as human.
    _peerPlayer[peer] = player;
    const bool wasAway = MarkBack(player);
    // The returning peer is left out because it gets the whole game instead.
    if (wasAway) _link->Broadcast({.t = "back", .seat = player}, peer);
    SendSync(peer);
    if (wasAway) PlayerBack.Emit(player);
}

void NetSession::HostPeerGone(int peer) {
    if (!_started) {
        if (_lobby.Release(peer)) PushLobby();
        return;
    }
    const auto seated = _peerPlayer.extract(peer);
    // After a "bye" the closing of the same connection may be reported too; the second call ends
    // here, and the player leaves only once.
    if (seated.empty()) return;
    // The queued actions must go with the seat: `ApplyAsHost` and `Reject` look up their peer with
    // `at`, which throws for one that is no longer in the map.
    _relay.DiscardFrom(peer);
    TurnIntoBot(seated.mapped());
    _link->Broadcast({.t = "bot", .seat = seated.mapped()}, NoPeer);
}

void NetSession::Deny(int peer, std::string reason) {
    // Only a player whom the host takes a seat from wanted to stay; the others are refused.
    const Parting parting = reason == "kicked" ? Parting::SentAway : Parting::HasLeft;
    _link->Send(peer, {.t = "deny", .text = std::move(reason)});
    Kick(peer, parting);
}

// Without an identity, `OnHostEvent` drops further messages of this peer. Seat and player are not
// touched; that is up to the caller or to `HostPeerGone`.
void NetSession::Kick(int peer, Parting parting) {
    _peerIdentity.erase(peer);
    _link->Kick(peer, parting);
}

// `NoPeer` for bots, for players who are away and for the host's own player.
int NetSession::PeerOf(int player) const {
    for (const auto& [peer, played] : _peerPlayer)
        if (played == player) return peer;
    return NoPeer;
}

void NetSession::OnClientAction(int peer, int player, const NetMessage& message) {
    if (!_relay.Engine() || !message.act) return;
    const GameAction& action = *message.act;
    const bool trade = action.kind == ActionKind::Trade;
    // Behind other actions nobody can tell yet whose turn it will be; that is tested when it is applied.
    const bool onTurn = (_relay.Next() != nullptr) || MayAct(*_relay.Engine(), player, action);
    const bool ownTrade = !trade || (action.from == player && IsPlayer(action.to));
    // If two clients both send number 11, the first is queued and the second is rejected, since 12
    // is now expected. Consent is taken only after all tests have passed, so a rejected trade does
    // not use it up.
    if (onTurn && ownTrade && message.n == _relay.Expected() && !IsOversized(action))
        _relay.Queue({action, message.n, message.hash, peer, trade && _consent.Take(action)});
    else
        Reject({action, message.n, message.hash, peer}, _relay.Expected(), onTurn);
}

bool NetSession::ApplyAsHost(const ActionRelay::Entry& entry) {
    GameEngine& engine = *_relay.Engine();
    // An entry without a peer was queued while this device was still a client. It comes from the
    // former host, so there is no sender to test.
    if (entry.peer != NoPeer) {
        // Tested again because the actions queued before this one may have changed whose turn it
        // is. A bot partner is asked now too, with the game as it stands.
        const bool onTurn = MayAct(engine, _peerPlayer.at(entry.peer), entry.action);
        const bool agreed = entry.action.kind != ActionKind::Trade || entry.agreed || BotAccepts(engine, entry);
        if (!onTurn || !agreed) {
            Reject(entry, _relay.Running() + 1, onTurn);
            return false;
        }
    }
    const ActionRelay::Outcome outcome = _relay.Apply(entry);
    if (outcome == ActionRelay::Outcome::InStep) return true;
    const bool applied = outcome == ActionRelay::Outcome::Drifted;
    TraceMismatch(entry, applied);
    SendSync(entry.peer);
    // After a drift the action still counts, because the host's result is the valid one; only the
    // sender is sent the game again.
    return applied;
}

void NetSession::Reject(const ActionRelay::Entry& entry, std::int64_t expected, bool onTurn) {
    Trace.Emit(fmt::format("host: reject act n={} expected={} actor={} from player {} (engine actor {}) kind={}",
                           entry.n, expected, TrueFalse(onTurn), _peerPlayer.at(entry.peer), _relay.Engine()->Actor(),
                           NameOf(entry.action.kind)));
    // The client has already applied the refused action to its own engine, so it needs the whole
    // game back.
    SendSync(entry.peer);
}

void NetSession::OnClientChat(int peer, int player, int phrase) {
    const auto last = _lastChat.find(player);
    // Kept by player, so reconnecting does not reset it. A dropped phrase does not move the time:
    // of phrases at 0, 1.0 and 1.6 seconds the second is dropped and the third passes.
    if (last != _lastChat.end() && _clock - last->second < SecondsBetweenChats) return;
    _lastChat[player] = _clock;
    _link->Broadcast({.t = "chat", .seat = player, .n = phrase}, peer);
    Chat.Emit(player, phrase);
}

void NetSession::OnClientNote(int player, const NetMessage& message) {
    if (IsOversized(message.name) || IsOversized(message.text) || (message.act && IsOversized(*message.act))) return;
    // Built anew instead of passed on, so that `n` names the real sender and no other member of
    // the client's message travels along.
    Route({.t = "note",
           .seat = message.seat,
           .n = player,
           .name = message.name,
           .text = message.text,
           .act = message.act});
}

void NetSession::Route(const NetMessage& note) {
    _consent.Observe(note);
    // A question that reaches nobody, say because the player is away, is answered "no" in that
    // player's name, with sender and receiver swapped. The answer is not an "ask", so the
    // recursion ends there.
    if (Deliver(note) || note.name != NoteKind::Ask) return;
    Route({.t = "note",
           .seat = note.n,
           .n = note.seat,
           .name = std::string(NoteKind::Answer),
           .text = "no",
           .act = note.act});
}

bool NetSession::Deliver(const NetMessage& note) {
    if (note.seat == _myPlayer) {
        Note.Emit(note);
        return true;
    }
    const int peer = PeerOf(note.seat);
    if (peer == NoPeer) return false;
    _link->Send(peer, note);
    return true;
}

} // namespace quendari
