#pragma once

#include "base/clock.hpp"
#include "net/lan/desktop/socket.hpp"
#include "net/lan/desktop/socket_thread.hpp"
#include "net/lan/lan.hpp"

#include <mutex>

namespace quendari {

/// Hears the beacons of the local network. When it cannot listen it simply finds nothing; the player can still type an
/// address.
class NetFinder final : public HostFinder {
public:
    NetFinder();

    bool Listening() const { return static_cast<bool>(_udp); }
    std::vector<FoundHost> Hosts() override;

private:
    void Listen();

    SteadyClock _clock;
    Socket _udp;
    std::mutex _mutex;
    HeardHosts _heard;
    SocketThread _thread;
};

} // namespace quendari
