#pragma once

#include "base/clock.hpp"
#include "base/signal.hpp"
#include "net/online/packets.hpp"
#include "net/online/web_socket.hpp"
#include "net/online/wire/relay_frame.hpp"
#include "net/online/wire/room_records.hpp"
#include "net/session/link.hpp"

#include <deque>

namespace quendari {

/// What `QUENDARI_RELAY` asks for. The relay speaks only WebSocket, so that is what all three get.
enum class RelayProtocol { WebSocket, Dtls, Udp };

/// Who plays whom in a game that is starting.
struct Seating {
    std::string gameId;
    int hostPlayer = -1;
    std::map<int, std::string> playerIds; ///< Of the clients, by player index.
};

/// The link of online games: one WebSocket to the server that relays the room.
class RelayLink final : public INetLink {
public:
    /// So long a kicked peer can still be sent to.
    static constexpr double KickSeconds = 0.5;

    RelayLink(WebSockets& sockets, const Clock& clock, RelayProtocol protocol);

    /// A host is about to start its game.
    Signal<const Seating&> Seated;

    /// Closes what was there and raises `Restarted`. Does nothing once disposed. `relay` must name its server.
    void Start(const wire::RelayServerData& relay, bool isHost);
    void RestartAsClient(const wire::RelayServerData& relay) { Start(relay, false); }
    /// Cuts the connection and reports the host as gone.
    void DebugDrop();

    bool IsHost() const override { return _isHost; }
    bool TryRead(NetEvent& event) override;
    bool Send(int peer, const NetMessage& message) override;
    void Broadcast(const NetMessage& message, int except) override;
    void Kick(int peer, Parting parting) override;
    void Tick(double now) override;
    void Dispose() override;
    void SetSeats(const std::string& gameId, int hostPlayer, const std::map<int, int>& peerPlayer) override;
    bool MayPlay(int peer, int player) const override;

private:
    struct Peer {
        std::uint32_t conn = 0; ///< The server's number, which starts again with every room.
        wire::PeerIdentity identity = {};
        Packets::Assembler partial = {};
        double closeAt = Never;
        Parting parting = Parting::SentAway;

        bool Kicked() const { return closeAt != Never; }
    };
    using Peers = std::map<int, Peer>;

    void Handle(const wire::RelayFrame& frame);
    void OnReady();
    void OnJoined(const wire::RelayFrame& frame);
    void OnLeft(Peers::iterator peer, std::string_view reason);
    void OnPacket(Peers::iterator peer, std::string_view packet);
    void OnLost(std::string_view reason);
    void CloseKicked();
    void Enqueue(const Peer& peer, const std::vector<std::string>& packets);
    void Close();
    void LogStatus(std::string_view status) const;

    WebSockets& _sockets;
    const Clock& _clock;
    const RelayProtocol _protocol;
    std::unique_ptr<WebSocket> _socket;
    std::deque<NetEvent> _events;
    Peers _peers;
    int _nextPeer = 1;
    double _lastHeard = 0;
    bool _isHost = false;
    bool _everConnected = false;
    bool _disposed = false;
};

} // namespace quendari
