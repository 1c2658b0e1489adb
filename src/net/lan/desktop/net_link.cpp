/*
 * Carries messages between the session and its peers. The session's calls write straight to the
 * sockets and read from a queue of events, while the link's thread connects, accepts, receives and
 * sends what was left over. A peer starts out open and is only marked when kicked or dropped; the
 * link's thread then removes it in `RetirePeers`. The mutex guards the peers' shared state and the
 * events, and a nudge makes the thread look at changes before its wait would have ended.
 */
#include "net/lan/desktop/net_link.hpp"

#include <algorithm>
#include <array>
#include <system_error>

namespace quendari {
namespace {

/// A peer that is this far ahead of the session is left unread until the session has caught up.
constexpr std::size_t MostUnreadLines = 256;
// A connection that could not be accepted keeps the listener ready, so without a pause the loop
// would spin.
constexpr double PauseAfterFailedAccept = 0.1;

std::string LineOf(const NetMessage& message) {
    return message.ToJson() + '\n';
}

} // namespace

std::shared_ptr<NetLink> NetLink::Host(const std::string& room, int port, bool announce, Wake wake) {
    std::shared_ptr<NetLink> link(new NetLink(true, std::move(wake)));
    link->_listener = Socket::Listen(port);
    // Asked of the socket because port 0 lets the system choose, and the beacon must name the real
    // one.
    link->_port = link->_listener.LocalPort();
    link->_thread.Start("QuendariAccept", [self = link.get()] { self->Serve(); });
    // One player and no open seats: `HeardHosts::Open` leaves the host out until `SetBeacon`
    // reports a free seat.
    if (announce) link->_beacon = std::make_unique<BeaconSender>(BeaconInfo{room, link->_port, 1, 0});
    return link;
}

std::shared_ptr<NetLink> NetLink::Join(const std::string& address, int port, Wake wake) {
    std::shared_ptr<NetLink> link(new NetLink(false, std::move(wake)));
    link->_port = port;
    link->_thread.Start("QuendariJoin", [self = link.get(), address, port] {
        self->Connect(address, port);
        self->Serve();
    });
    return link;
}

std::vector<std::string> NetLink::LocalAddresses() {
    return RankAddresses(Socket::Interfaces());
}

NetLink::~NetLink() {
    Dispose();
}

void NetLink::Dispose() {
    // The thread must stop first. What follows touches the listener, peers and farewells, which it
    // uses without the mutex.
    _thread.Stop();
    _beacon.reset();
    _listener = {};
    // Marking open peers as kicked sends them through the farewells, so that lines already queued
    // for them can still go out.
    for (auto& [id, peer] : _peers)
        if (peer.state == Peer::State::Open) peer.state = Peer::State::Kicked;
    RetirePeers();
    _events.clear();
    _farewells.FinishInBackground();
}

bool NetLink::TryRead(NetEvent& event) {
    const std::lock_guard lock(_mutex);
    event = {};
    if (_events.empty()) return false;
    event = std::move(_events.front());
    _events.pop_front();
    return true;
}

// True means that the line was written or queued, not that it has arrived.
bool NetLink::Send(int id, const NetMessage& message) {
    const std::string line = LineOf(message);
    const std::lock_guard lock(_mutex);
    Peer* peer = FindOpen(id);
    return (peer != nullptr) && Write(id, *peer, line);
}

void NetLink::Broadcast(const NetMessage& message, int except) {
    const std::string line = LineOf(message);
    const std::lock_guard lock(_mutex);
    // A failed write only marks its peer as dropped and erases nothing, so the loop can go on.
    for (auto& [id, peer] : _peers)
        if (id != except && peer.state == Peer::State::Open) Write(id, peer, line);
}

void NetLink::Kick(int id, Parting /*parting*/) {
    const std::lock_guard lock(_mutex);
    // A kicked peer brings no `Closed` event; the session already knows.
    if (Peer* peer = FindOpen(id)) peer->state = Peer::State::Kicked;
    _thread.Nudge();
}

void NetLink::Tick(double now) {
    const bool pingDue = now - _lastPing >= PingEvery;
    if (pingDue) _lastPing = now;
    const std::lock_guard lock(_mutex);
    for (auto& [id, peer] : _peers) {
        if (peer.state != Peer::State::Open) continue;
        // An empty event queue means that the session has caught up. A peer that had reached the
        // limit was not being watched for input, so the thread is woken to watch it again.
        if (_events.empty() && std::exchange(peer.unread, 0) >= MostUnreadLines) _thread.Nudge();
        if (std::exchange(peer.heard, false)) peer.lastHeard = now;
        if (!peer.connection.StuckSinceLastAsked()) peer.lastProgress = now;

        // Silence is judged only when a ping is due. If those ticks fall on even seconds, a peer
        // last heard at 10 survives 22, where the gap is exactly 12, and is dropped at 24.
        if (now - peer.lastProgress >= StuckAfter || (pingDue && now - peer.lastHeard > DeadAfter))
            Drop(id, peer);
        else if (pingDue)
            Write(id, peer, LineOf({.t = "ping"}));
    }
}

void NetLink::SetBeacon(const std::string& room, int players, int open) {
    if (_beacon) _beacon->Set({room, _port, players, open});
}

int NetLink::PeerCount() {
    const std::lock_guard lock(_mutex);
    const auto isOpen = [](const auto& entry) { return entry.second.state == Peer::State::Open; };
    return static_cast<int>(std::count_if(_peers.begin(), _peers.end(), isOpen));
}

void NetLink::Connect(const std::string& address, int port) {
    try {
        const std::optional<Ipv4> host = ParseIpv4(address);
        if (!host) throw std::system_error(std::make_error_code(std::errc::invalid_argument));
        Socket socket = Socket::Connect(*host, port);
        std::vector<SocketWatch> watches{{.socket = &socket, .write = true}};
        const SteadyClock clock;
        // A nudge can end the wait before the socket is ready, so the loop waits again for
        // whatever time is left.
        for (const double deadline = clock.Now() + ConnectWithin; !watches[0].ready;) {
            if (clock.Now() >= deadline) throw std::system_error(std::make_error_code(std::errc::timed_out));
            // The link is being stopped, so no event is queued.
            if (!_thread.Wait(watches, deadline - clock.Now())) return;
        }
        // Being ready means only that the attempt has ended; this tells whether it succeeded.
        socket.ThrowIfFailed();
        Adopt(std::move(socket), address);
    } catch (const std::system_error& error) {
        const std::lock_guard lock(_mutex);
        Queue({.kind = NetEventKind::Failed, .text = error.code().message()});
    }
}

void NetLink::Serve() {
    for (;;) {
        // Before the farewells advance, so that a connection just kicked gets its first push in
        // the same round.
        RetirePeers();
        _farewells.Advance();
        std::vector<int> peers;
        std::vector<SocketWatch> watches = Watches(peers);
        if (!_thread.Wait(watches, _farewells.SecondsToDeadline())) return;
        // Only the leading watches belong to peers. With two peers, one farewell and a listener, 0
        // and 1 are peers, 2 is the farewell and 3 the listener.
        for (std::size_t i = 0; i < peers.size(); ++i)
            if (watches[i].ready) Exchange(peers[i]);
        if (_listener && watches.back().ready) Accept();
    }
}

/// The peers first, in the order of `peers`, and the listener last.
std::vector<SocketWatch> NetLink::Watches(std::vector<int>& peers) {
    std::vector<SocketWatch> watches;
    const std::lock_guard lock(_mutex);
    for (const auto& [id, peer] : _peers) {
        peers.push_back(id);
        // The pointers stay good through the wait: map entries do not move, and only this thread
        // removes them. Write readiness is asked for only when bytes are queued, as an idle socket
        // is nearly always writable.
        watches.push_back({&peer.connection.GetSocket(), peer.unread < MostUnreadLines, peer.connection.Backlogged()});
    }
    _farewells.Watch(watches);
    if (_listener) watches.push_back({&_listener});
    return watches;
}

void NetLink::Accept() {
    Ipv4 from = 0;
    if (Socket socket = _listener.Accept(from))
        Adopt(std::move(socket), Ipv4Text(from));
    else
        _thread.Sleep(PauseAfterFailedAccept);
}

void NetLink::Adopt(Socket socket, std::string identity) {
    // A host numbers its peers from 1 and never reuses a number, so a late call for a departed
    // peer cannot reach a newcomer.
    const int id = _isHost ? ++_nextPeer : HostPeer;
    const std::lock_guard lock(_mutex);
    _peers.emplace(id, Peer{Connection(std::move(socket))});
    Queue({.kind = NetEventKind::Connected, .peer = id, .identity = std::move(identity)});
}

void NetLink::Exchange(int id) {
    Peer& peer = _peers.at(id);
    std::array<char, 16 << 10> buffer{};
    std::vector<std::string> lines;
    const Socket::Transfer received = peer.connection.GetSocket().Read(buffer);
    // Lines completed before a failure are still passed on, ahead of the `Closed` event.
    const bool healthy = received && peer.reader.Feed({buffer.data(), *received}, lines);
    std::vector<NetMessage> messages;
    for (const std::string& line : lines)
        if (std::optional<NetMessage> message = NetMessage::FromJson(line)) messages.push_back(std::move(*message));

    const std::lock_guard lock(_mutex);
    // Reading and parsing ran without the mutex, so the session may have kicked the peer
    // meanwhile; its messages are then discarded.
    if (peer.state != Peer::State::Open) return;
    peer.heard = peer.heard || !lines.empty();
    // Lines that are not valid messages count too, both here and as a sign of life.
    peer.unread += lines.size();
    for (NetMessage& message : messages) Queue({.kind = NetEventKind::Message, .peer = id, .msg = std::move(message)});
    if (!healthy || !peer.connection.Flush()) Drop(id, peer);
}

void NetLink::RetirePeers() {
    const std::lock_guard lock(_mutex);
    for (auto& [id, peer] : _peers)
        if (peer.state == Peer::State::Kicked) _farewells.Add(std::move(peer.connection));
    // The connections of dropped peers are closed here, without a farewell.
    std::erase_if(_peers, [](const auto& entry) { return entry.second.state != Peer::State::Open; });
}

NetLink::Peer* NetLink::FindOpen(int id) {
    const auto found = _peers.find(id);
    return found != _peers.end() && found->second.state == Peer::State::Open ? &found->second : nullptr;
}

bool NetLink::Write(int id, Peer& peer, std::string_view line) {
    if (!peer.connection.Write(line)) {
        Drop(id, peer);
        return false;
    }
    // The thread may be waiting without a watch for writing on this peer, so it has to build its
    // watches again.
    if (peer.connection.Backlogged()) _thread.Nudge();
    return true;
}

// Callers make sure that the peer is open, which keeps it to one `Closed` event per peer.
void NetLink::Drop(int id, Peer& peer) {
    peer.state = Peer::State::Dropped;
    Queue({.kind = NetEventKind::Closed, .peer = id});
    _thread.Nudge();
}

// The wake function runs with the mutex held, so it must not call back into the link; it should
// only signal that there is something to read.
void NetLink::Queue(NetEvent event) {
    _events.push_back(std::move(event));
    if (_wake) _wake();
}

} // namespace quendari
