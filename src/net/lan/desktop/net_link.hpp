#pragma once

#include "net/lan/desktop/beacon_sender.hpp"
#include "net/lan/desktop/connection.hpp"
#include "net/lan/line_reader.hpp"
#include "net/session/link.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace quendari {

/// The link of a game on one local network: a message a line, over TCP. One thread of its own does all the waiting, so
/// no peer, however slow or silent, can hold up a frame.
class NetLink final : public INetLink {
public:
    static constexpr int TcpPort = 47810;
    static constexpr int UdpPort = 47811;
    /// In seconds.
    static constexpr double PingEvery = 2;
    static constexpr double DeadAfter = 12;
    static constexpr double StuckAfter = 4;
    static constexpr double ConnectWithin = 5;

    /// Called from either thread when there is a new event; never after `Dispose`.
    using Wake = std::function<void()>;

    /// Throws `std::system_error` when it cannot listen. Port 0 picks a free one.
    static std::shared_ptr<NetLink> Host(const std::string& room, int port, bool announce, Wake wake = {});
    /// Returns at once; a `Connected` or a `Failed` event follows.
    static std::shared_ptr<NetLink> Join(const std::string& address, int port, Wake wake = {});
    static std::vector<std::string> LocalAddresses();

    NetLink(const NetLink&) = delete;
    NetLink& operator=(const NetLink&) = delete;
    ~NetLink() override;

    bool IsHost() const override { return _isHost; }
    bool TryRead(NetEvent& event) override;
    bool Send(int id, const NetMessage& message) override;
    void Broadcast(const NetMessage& message, int except) override;
    void Kick(int id, Parting parting) override;
    void Tick(double now) override;
    void SetBeacon(const std::string& room, int players, int open) override;
    void Dispose() override;

    int Port() const { return _port; }
    int PeerCount();

private:
    struct Peer {
        enum class State { Open, Kicked, Dropped };

        Connection connection;
        State state = State::Open;
        /// Only the link's thread touches it.
        LineReader reader = {};
        /// Set by every line and cleared by `Tick`, so a stalled frame is never taken for a silent peer.
        bool heard = true;
        double lastHeard = 0;
        double lastProgress = 0;
        /// Lines since the session last caught up.
        std::size_t unread = 0;
    };

    NetLink(bool isHost, Wake wake) : _isHost(isHost), _wake(std::move(wake)) {}

    // On the link's thread. It alone adds and removes peers, so it can use one while the mutex is free.
    void Connect(const std::string& address, int port);
    void Serve();
    std::vector<SocketWatch> Watches(std::vector<int>& peers);
    void Accept();
    void Adopt(Socket socket, std::string identity);
    void Exchange(int id);
    void RetirePeers();

    // With the mutex held.
    Peer* FindOpen(int id);
    bool Write(int id, Peer& peer, std::string_view line);
    void Drop(int id, Peer& peer);
    void Queue(NetEvent event);

    const bool _isHost;
    const Wake _wake;
    int _port = 0;
    double _lastPing = 0;
    Socket _listener;
    std::unique_ptr<BeaconSender> _beacon;
    Farewells _farewells;
    int _nextPeer = 0;

    std::mutex _mutex;
    std::deque<NetEvent> _events;
    std::map<int, Peer> _peers;

    SocketThread _thread;
};

} // namespace quendari
