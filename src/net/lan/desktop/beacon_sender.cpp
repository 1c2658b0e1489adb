/*
 * Sends the current beacon to every broadcast address, then sleeps and repeats until its thread is
 * told to stop. `Set` may replace the beacon from another thread at any time; the next round picks
 * it up.
 */
#include "net/lan/desktop/beacon_sender.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "net/lan/desktop/net_link.hpp"
#include "net/lan/desktop/socket.hpp"

#include <system_error>

namespace quendari {
namespace {

constexpr double SecondsBetweenBeacons = 1;

} // namespace

BeaconSender::BeaconSender(BeaconInfo beacon) : _beacon(std::move(beacon)) {
    _thread.Start("QuendariBeacon", [this] { Run(); });
}

void BeaconSender::Set(BeaconInfo beacon) {
    const std::lock_guard lock(_mutex);
    _beacon = std::move(beacon);
}

std::string BeaconSender::Datagram() {
    // The lock covers only the making of the text, so `Set` never waits for the network.
    const std::lock_guard lock(_mutex);
    return _beacon.ToJson();
}

void BeaconSender::Run() {
    try {
        const Socket socket = Socket::Broadcaster();
        do {
            const std::string datagram = Datagram();
            // The interfaces are read anew each round, so a network joined later gets beacons too.
            for (const Ipv4 address : BroadcastAddresses(Socket::Interfaces()))
                socket.SendTo(address, NetLink::UdpPort, datagram);
        } while (_thread.Sleep(SecondsBetweenBeacons));
    } catch (const std::system_error& error) {
        Log::Warning(Cat("beacon: ", error.what()));
    }
}

} // namespace quendari
