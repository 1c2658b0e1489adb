/*
 * Turns one relay socket into a queue of link events, and outgoing messages into addressed frames.
 * Start opens the socket and sends the Attach frame; Tick then polls the socket, and Handle routes
 * parsed frames to handlers that update _peers and queue events for TryRead. The rest of the game
 * knows peers by local ids while frames carry the server's connection number, so incoming frames
 * are matched by conn and outgoing ones are addressed with it. Close clears _peers and _socket
 * together, so a peer in the map implies an open link, but it leaves queued events to be read.
 */
#include "net/online/relay_link.hpp"

#include "base/log.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace quendari {
namespace {

using wire::FrameKind;
using wire::RelayFrame;

constexpr int NoReason = 255;

std::string_view NoteOn(RelayProtocol protocol) {
    switch (protocol) {
    case RelayProtocol::Dtls: return " (in place of dtls)";
    case RelayProtocol::Udp: return " (in place of udp)";
    case RelayProtocol::WebSocket: break;
    }
    return "";
}

void LogDisconnect(int peer, std::string_view reason) {
    // The cast keeps bytes above 127 positive where char is signed: a first byte of 0xC8 logs 200,
    // not -56.
    const int number = reason.empty() ? NoReason : static_cast<std::uint8_t>(reason[0]);
    Log::Info(Cat("relay: peer ", peer, " disconnected, reason ", number));
}

} // namespace

RelayLink::RelayLink(WebSockets& sockets, const Clock& clock, RelayProtocol protocol)
    : _sockets(sockets), _clock(clock), _protocol(protocol) {}

void RelayLink::Start(const wire::RelayServerData& relay, bool isHost) {
    if (_disposed) return;
    Close();
    _isHost = isHost;
    _everConnected = false;
    // Silence is counted from here; with the old value, a restart after a long pause would count
    // as lost on its first Tick.
    _lastHeard = _clock.Now();
    // Goes behind whatever the previous connection left unread, so a reader meets old events
    // before Restarted and new ones after it.
    _events.push_back({NetEventKind::Restarted});

    _socket = _sockets.Open(Cat(relay.url, wire::RelayPath), SocketPayload::Binary);
    // Sending at once is allowed because messages wait in order until the socket opens, which
    // makes the ticket the first thing the server receives.
    _socket->Send(RelayFrame{FrameKind::Attach, 0, relay.ticket}.Bytes());
    Log::Info(Cat("relay: ", Fixed(_clock.Now(), 1), " started as ", isHost ? "host" : "client", ", secure=",
                  TrueFalse(relay.url.starts_with("wss:")), " ws=True endpoint=", relay.url, NoteOn(_protocol)));
}

void RelayLink::DebugDrop() {
    Close();
    _events.push_back({NetEventKind::Closed});
}

bool RelayLink::TryRead(NetEvent& event) {
    event = {};
    if (_events.empty()) return false;
    event = std::move(_events.front());
    _events.pop_front();
    return true;
}

// A kicked peer is still found here until CloseKicked erases it, so a farewell sent after Kick
// goes out. Broadcast, by contrast, skips kicked peers.
bool RelayLink::Send(int peer, const NetMessage& message) {
    const auto found = _peers.find(peer);
    if (found == _peers.end()) return false;
    Enqueue(found->second, Packets::Cut(message.ToJson()));
    return true;
}

void RelayLink::Broadcast(const NetMessage& message, int except) {
    const std::vector<std::string> packets = Packets::Cut(message.ToJson());
    for (const auto& [id, peer] : _peers)
        if (id != except && !peer.Kicked()) Enqueue(peer, packets);
}

// Only sets a deadline and silences the peer: its queued events go now, and OnPacket and OnLeft
// raise no more for it. Kicked at 10.0, it is closed by the first Tick from 10.5 on; a second Kick
// at 10.3 changes neither the deadline nor the parting.
void RelayLink::Kick(int peer, Parting parting) {
    const auto found = _peers.find(peer);
    if (found == _peers.end() || found->second.Kicked()) return;
    found->second.closeAt = _clock.Now() + KickSeconds;
    found->second.parting = parting;
    std::erase_if(_events, [peer](const NetEvent& event) { return event.peer == peer; });
}

void RelayLink::Tick(double) {
    // Tested again on each round because a handler may call OnLost, which resets _socket.
    while (_socket) {
        const std::optional<SocketEvent> event = _socket->Poll();
        if (!event) break;
        _lastHeard = _clock.Now();
        if (event->kind == SocketEvent::Kind::Closed)
            OnLost("");
        else if (const auto frame = RelayFrame::Parse(event->data))
            Handle(*frame);
    }
    // Comes after the queue is drained, so that after a long stall, messages that were already
    // waiting renew _lastHeard before silence is judged.
    if (_socket && _clock.Now() - _lastHeard >= wire::SilenceSeconds) OnLost("");
    CloseKicked();
}

void RelayLink::Dispose() {
    _disposed = true;
    Close();
}

void RelayLink::SetSeats(const std::string& gameId, int hostPlayer, const std::map<int, int>& peerPlayer) {
    Seating seating{gameId, hostPlayer};
    // A peer that has gone meanwhile is left out. With peers 3 and 4 mapped to players 1 and 2 and
    // peer 4 gone, playerIds holds player 1 only.
    for (const auto& [id, player] : peerPlayer)
        if (const auto peer = _peers.find(id); peer != _peers.end())
            seating.playerIds[player] = peer->second.identity.playerId;
    Seated.Emit(seating);
}

bool RelayLink::MayPlay(int peer, int player) const {
    const auto found = _peers.find(peer);
    // The seat comes from the Joined frame, not from anything the peer sends in a packet. Without
    // the sign test a negative player could match an identity whose seat is negative.
    return found != _peers.end() && player >= 0 && found->second.identity.seat == player;
}

void RelayLink::Handle(const RelayFrame& frame) {
    const auto peer =
        std::find_if(_peers.begin(), _peers.end(), [&](const auto& entry) { return entry.second.conn == frame.peer; });
    const bool known = peer != _peers.end();
    if (frame.kind == FrameKind::Packet && known) OnPacket(peer, frame.body);
    if (frame.kind == FrameKind::Heartbeat) _socket->Send(frame.Bytes());
    if (frame.kind == FrameKind::Ready) OnReady();
    if (frame.kind == FrameKind::Joined && _isHost) OnJoined(frame);
    if (frame.kind == FrameKind::Left && known) OnLeft(peer, frame.body);
    // Leaves _socket null and `peer` invalid, so nothing below may use either.
    if (frame.kind == FrameKind::Ended) OnLost(frame.body);
}

void RelayLink::OnReady() {
    LogStatus("Established");
    // A host gets no Connected for itself; it gets one for each client, from OnJoined.
    if (_isHost) return;
    _everConnected = true;
    // conn stays 0, so frames with peer 0 are taken as the host's, and Enqueue addresses the host
    // with 0.
    _peers[HostPeer] = {};
    _events.push_back({NetEventKind::Connected});
}

void RelayLink::OnJoined(const RelayFrame& frame) {
    // Neither Start nor Close resets the counter, so an id once given to a joined peer is not
    // given to another after a restart.
    const int id = _nextPeer++;
    const Peer& peer = _peers[id] = {frame.peer, wire::PeerIdentity::Parse(frame.body)};
    _events.push_back({.kind = NetEventKind::Connected, .peer = id, .identity = peer.identity.playerId});
}

void RelayLink::OnLeft(Peers::iterator peer, std::string_view reason) {
    LogDisconnect(peer->first, reason);
    if (!peer->second.Kicked()) _events.push_back({NetEventKind::Closed, peer->first});
    _peers.erase(peer);
}

void RelayLink::OnPacket(Peers::iterator peer, std::string_view packet) {
    if (peer->second.Kicked()) return;
    // Each peer has its own assembler, so interleaved packets of several peers do not mix.
    const std::optional<std::string> text = peer->second.partial.Add(packet);
    if (!text) return;
    if (std::optional<NetMessage> message = NetMessage::FromJson(*text))
        _events.push_back({NetEventKind::Message, peer->first, std::move(*message)});
}

void RelayLink::OnLost(std::string_view reason) {
    Close();
    if (_isHost) {
        // The server gives a room up together with its host's connection.
        LogStatus("AllocationInvalid");
        _events.push_back({.kind = NetEventKind::Failed, .text = "allocation"});
    } else {
        LogDisconnect(HostPeer, reason);
        // A client that had seen Ready gets Closed, and one that never got that far gets Failed,
        // which tells a lost game from a failed join.
        _events.push_back({_everConnected ? NetEventKind::Closed : NetEventKind::Failed});
    }
}

void RelayLink::CloseKicked() {
    for (auto peer = _peers.begin(); peer != _peers.end();) {
        // A peer that was not kicked has a closeAt of Never, which must compare later than any
        // clock reading for this test to spare it.
        const bool due = _clock.Now() >= peer->second.closeAt;
        // The server holds against a public room's host only those it sends away who wanted to stay.
        const std::string_view body = peer->second.parting == Parting::HasLeft ? wire::LeftKickBody : "";
        if (due) _socket->Send(RelayFrame{FrameKind::Kick, peer->second.conn, body}.Bytes());
        // Once erased, the peer is unknown to Handle, so a Left frame that follows for its conn
        // raises nothing.
        peer = due ? _peers.erase(peer) : std::next(peer);
    }
}

void RelayLink::Enqueue(const Peer& peer, const std::vector<std::string>& packets) {
    for (const std::string& packet : packets) _socket->Send(RelayFrame{FrameKind::Packet, peer.conn, packet}.Bytes());
}

void RelayLink::Close() {
    _peers.clear();
    _socket.reset();
}

void RelayLink::LogStatus(std::string_view status) const {
    Log::Info(Cat("relay: ", Fixed(_clock.Now(), 1), _isHost ? " host " : " client ", status));
}

} // namespace quendari
