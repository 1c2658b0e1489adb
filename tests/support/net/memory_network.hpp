#pragma once

#include "base/clock.hpp"
#include "core/rules/rng.hpp"
#include "net/lan/lan.hpp"
#include "net/session/link.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quendari {

class MemoryNetwork;

/// A link without sockets or threads. Messages still travel as their JSON text, under the real limit on its length.
class MemoryLink final : public INetLink, public std::enable_shared_from_this<MemoryLink> {
public:
    MemoryLink(MemoryNetwork& network, bool isHost) : _network(network), _isHost(isHost) {}

    bool IsHost() const override { return _isHost; }
    bool TryRead(NetEvent& event) override;
    bool Send(int peer, const NetMessage& message) override { return SendText(peer, message.ToJson()); }
    void Broadcast(const NetMessage& message, int except) override;
    void Kick(int peer, Parting parting) override;
    void Tick(double) override {}
    void Dispose() override;
    void SetBeacon(const std::string& room, int players, int open) override { beacon = {room, 0, players, open}; }

    /// Sends any text at all, as a hostile peer can.
    bool SendText(int peer, std::string_view text);

    /// The network fails without a word: what is on its way is lost, and each end notices after its own time.
    void Cut(double noticedHere, double noticedThere);

    BeaconInfo beacon;

private:
    friend class MemoryNetwork;

    struct End {
        std::weak_ptr<MemoryLink> other;
        int peerThere = NoPeer;
        double lastArrival = 0;
    };

    void Transmit(End& end, NetEvent event);
    void Sever(int peer, double noticedAfter);

    MemoryNetwork& _network;
    bool _isHost;
    bool _disposed = false;
    int _nextPeer = 0;
    std::map<int, End> _ends;
    /// By time of arrival.
    std::multimap<double, NetEvent> _incoming;
};

/// Joins `MemoryLink`s by address, with delays that are random but keep each connection in order.
class MemoryNetwork {
public:
    explicit MemoryNetwork(int seed = 1, double longestDelay = 0) : _rng(seed), _longestDelay(longestDelay) {}

    /// Throws `std::runtime_error` while another link listens there.
    std::shared_ptr<MemoryLink> Host(const std::string& address);
    std::shared_ptr<MemoryLink> Join(const std::string& hostAddress, const std::string& ownAddress);
    std::vector<FoundHost> OpenHosts() const;

    /// The network as the device at `address` sees it.
    std::unique_ptr<Lan> LanAt(std::string address);

    double Delay() { return _rng.NextDouble() * _longestDelay; }

    ManualClock clock;

private:
    std::shared_ptr<MemoryLink> ListenerAt(const std::string& address) const;

    Rng _rng;
    double _longestDelay;
    std::map<std::string, std::weak_ptr<MemoryLink>> _listeners;
};

} // namespace quendari
