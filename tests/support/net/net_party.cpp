/*
 * Drives several devices over one in-memory network by hand. Frame advances the network's clock
 * and then updates each device with the same time, and Settle repeats that while applying what
 * arrives. Join, Start and PlayToTurnOf build on Settle, so their callers get devices that have
 * caught up. The link and the device at the same index belong together.
 */
#include "support/net/net_party.hpp"

#include "base/maths.hpp"
#include "base/text.hpp"

#include <algorithm>
#include <stdexcept>

namespace quendari {

NetParty::NetParty(int seed, double longestDelay) : network(seed, longestDelay) {
    links.push_back(network.Host(AddressOf(0)));
    devices.emplace_back(NetSession::Host(links[0], "Thura", "a1.1"));
}

std::string NetParty::AddressOf(int device) {
    return Cat("10.0.0.", device + 1);
}

NetDevice& NetParty::Join(std::string name) {
    // The count is taken before the device is added, so it is the new device's index: the first
    // client gets index 1 and the address ending in 2.
    links.push_back(network.Join(AddressOf(0), AddressOf(Count(devices))));
    // A deque keeps references to its elements valid when more are added at the end, so the
    // reference given back outlives later joins.
    NetDevice& device = devices.emplace_back(NetSession::Join(links.back(), std::move(name), "a1.2"));
    device.session->Recover = NetSession::Recovery::Rejoin;
    Settle();
    return device;
}

void NetParty::Start(int clients) {
    for (int client = 0; client < clients; ++client) Join();
    for (int seat = clients + 1; seat < NetSession::Seats; ++seat) devices[0].session->CycleSeat(seat);
    devices[0].Start(1, HouseRules::Standard());
    Settle();
}

// The session is kept and given a new link. No frames run here, so the caller has to run them
// before anything is exchanged.
void NetParty::Reconnect(int device, int host) {
    links[device] = network.Join(AddressOf(host), AddressOf(device));
    devices[device].session->Resume(links[device]);
}

void NetParty::Frame(double seconds) {
    network.clock.Advance(seconds);
    for (NetDevice& device : devices) device.Update(network.clock.Now());
}

void NetParty::Settle() {
    // At the default frame length this is one second of network time.
    constexpr int LongestExchange = 20;
    for (int frame = 0; frame < LongestExchange; ++frame) {
        Frame();
        for (NetDevice& device : devices) device.CatchUp();
    }
}

void NetParty::PlayToTurnOf(int player) {
    constexpr int LongestRound = 1000;
    const GameEngine& game = *devices[0].engine;
    for (int decisions = 0; game.Actor() != player || game.state.phase != Phase::AwaitRoll; ++decisions) {
        if (decisions > LongestRound) throw std::runtime_error("that turn never came");
        for (NetDevice& device : devices) device.Play();
        Settle();
    }
}

void NetParty::Arrange(const std::function<void(GameState&)>& change) {
    for (NetDevice& device : devices)
        if (device.engine) change(device.engine->state);
}

bool NetParty::AgreesWith(int reference) const {
    const std::uint32_t hash = devices[reference].engine->StateHash();
    // A closed session counts as agreeing. InStep is asked before the engine is touched.
    return std::all_of(devices.begin(), devices.end(), [hash](const NetDevice& device) {
        return device.session->Closed() || (device.InStep() && device.engine->StateHash() == hash);
    });
}

} // namespace quendari
