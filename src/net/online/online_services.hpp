#pragma once

#include "net/online/online.hpp"
#include "net/online/online_recovery.hpp"

namespace quendari {

/// The online half of network play, put together. It outlives every controller, so that none of its waits is cut
/// short, and it contacts nobody until an account operation is started.
class OnlineServices {
public:
    struct Device {
        WebSockets& sockets;
        Scheduler& scheduler;
        Storage& storage;
        Preferences& preferences;
        const Environment& environment;
        bool selfCheck = false;
    };

    OnlineServices(const Device& device, OnlineRecovery::SessionSource session);

    /// Takes the server's answers. Once a frame.
    void Pump() { _client.Pump(); }

    Online& Account() { return _account; }
    RoomService& Rooms() { return _rooms; }
    CurrentRoom& Room() { return _room; }
    OnlineRecovery& Recovery() { return _recovery; }

private:
    ServiceClient _client;
    Online _account;
    RoomService _rooms;
    CurrentRoom _room;
    OnlineRecovery _recovery;
};

} // namespace quendari
