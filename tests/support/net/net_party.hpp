#pragma once

#include "support/net/memory_network.hpp"
#include "support/net/net_device.hpp"

#include <deque>

namespace quendari {

/// A host and its clients on one in-memory network. Device 0 hosts, and each device's index is its player's.
class NetParty {
public:
    explicit NetParty(int seed = 1, double longestDelay = 0);

    static std::string AddressOf(int device);

    /// One more device asks for a seat.
    NetDevice& Join(std::string name = {});
    /// Seats that many clients, gives the other seats to bots and starts a game of standard rules.
    void Start(int clients);
    /// A client tries to reach the device at `host` over a new link.
    void Reconnect(int device, int host = 0);

    /// One frame on every device.
    void Frame(double seconds = 0.05);
    /// Until nothing more arrives, applying what does. Nobody decides anything.
    void Settle();
    /// Plays until that player is about to roll.
    void PlayToTurnOf(int player);
    /// Changes the game on every device alike, to set a scene.
    void Arrange(const std::function<void(GameState&)>& change);
    /// Whether every device still in the game has the hash of the one given.
    bool AgreesWith(int device = 0) const;

    NetDevice& operator[](int device) { return devices[device]; }

    MemoryNetwork network;
    std::vector<std::shared_ptr<MemoryLink>> links;
    std::deque<NetDevice> devices;
};

} // namespace quendari
