#pragma once

#include "net/online/cloud_profile.hpp"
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
        ProfileStore& profiles;
        const Environment& environment;
    };

    OnlineServices(const Device& device, OnlineRecovery::SessionSource session);

    /// Takes the server's answers. Once a frame.
    void Pump() { _client.Pump(); }

    /// Runs an account operation to its end, whatever becomes of the screen that started it.
    void Run(TaskOf<ErrorText> operation, std::function<void(const ErrorText&)> done);
    bool Working() const { return _operations.Busy(); }

    Online& Account() { return _account; }
    CloudProfile& Cloud() { return _cloud; }
    RoomService& Rooms() { return _rooms; }
    CurrentRoom& Room() { return _room; }
    OnlineRecovery& Recovery() { return _recovery; }

private:
    ServiceClient _client;
    Online _account;
    CloudProfile _cloud;
    RoomService _rooms;
    CurrentRoom _room;
    OnlineRecovery _recovery;
    TaskScope _operations;
};

} // namespace quendari
