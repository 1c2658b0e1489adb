#pragma once

#include "net/lan/beacon.hpp"
#include "net/lan/desktop/socket_thread.hpp"

#include <mutex>

namespace quendari {

/// Broadcasts a host's beacon once a second for as long as it lives.
class BeaconSender {
public:
    explicit BeaconSender(BeaconInfo beacon);

    void Set(BeaconInfo beacon);

private:
    void Run();
    std::string Datagram();

    std::mutex _mutex;
    BeaconInfo _beacon;
    SocketThread _thread;
};

} // namespace quendari
