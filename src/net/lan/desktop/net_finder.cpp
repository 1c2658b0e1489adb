/*
 * Listens for beacons on a thread of its own and answers `Hosts` from what that thread has
 * recorded. The mutex guards the record, and one clock serves both sides, so ages can be compared.
 */
#include "net/lan/desktop/net_finder.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "net/lan/desktop/net_link.hpp"

#include <system_error>

namespace quendari {

NetFinder::NetFinder() {
    try {
        _udp = Socket::Receiver(NetLink::UdpPort);
        _thread.Start("QuendariFinder", [this] { Listen(); });
    } catch (const std::system_error& error) {
        Log::Warning(Cat("finder: ", error.what()));
    }
}

std::vector<FoundHost> NetFinder::Hosts() {
    const std::lock_guard lock(_mutex);
    return _heard.Open(_clock.Now());
}

void NetFinder::Listen() {
    std::vector<SocketWatch> watches{{&_udp}};
    while (_thread.Wait(watches, Never)) {
        const std::optional<Socket::Datagram> datagram = _udp.Receive();
        if (!datagram) continue;
        // Locked only now, so that `Hosts` is never held up by the wait for a datagram.
        const std::lock_guard lock(_mutex);
        _heard.Hear(Ipv4Text(datagram->sender), datagram->bytes, _clock.Now());
    }
}

} // namespace quendari
