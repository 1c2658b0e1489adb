/*
 * Carries messages between links in one process, on a clock that the test moves by hand. Join ties
 * two links together, each end holding a weak pointer to the other and the number it goes by
 * there. What one link sends is filed in the other's queue under its time of arrival, and TryRead
 * hands it out once the clock has got there.
 */
#include "support/net/memory_network.hpp"

#include "net/lan/line_reader.hpp"

#include <algorithm>
#include <stdexcept>

namespace quendari {
namespace {

class MemoryFinder final : public HostFinder {
public:
    explicit MemoryFinder(MemoryNetwork& network) : _network(network) {}
    std::vector<FoundHost> Hosts() override { return _network.OpenHosts(); }

private:
    MemoryNetwork& _network;
};

class MemoryLan final : public Lan {
public:
    MemoryLan(MemoryNetwork& network, std::string address) : _network(network), _address(std::move(address)) {}

    std::shared_ptr<INetLink> Host(const std::string&) override { return _network.Host(_address); }
    std::shared_ptr<INetLink> Join(const std::string& host) override { return _network.Join(host, _address); }
    std::unique_ptr<HostFinder> Find() override { return std::make_unique<MemoryFinder>(_network); }
    std::vector<std::string> LocalAddresses() override { return {_address}; }

private:
    MemoryNetwork& _network;
    std::string _address;
};

} // namespace

bool MemoryLink::TryRead(NetEvent& event) {
    event = {};
    // The queue is sorted by arrival, so if the first event is not due, none is.
    if (_disposed || _incoming.empty() || _incoming.begin()->first > _network.clock.Now()) return false;
    event = std::move(_incoming.extract(_incoming.begin()).mapped());
    // Until the loss is read here, the end stays, and sending to it still reports success though
    // nothing arrives.
    if (event.kind == NetEventKind::Closed) _ends.erase(event.peer);
    return true;
}

bool MemoryLink::SendText(int peer, std::string_view text) {
    const auto end = _ends.find(peer);
    if (end == _ends.end()) return false;
    std::vector<std::string> lines;
    if (!LineReader().Feed(text, lines)) {
        // The other end must be told first, because Sever cuts the pointer to it.
        Transmit(end->second, {.kind = NetEventKind::Closed});
        Sever(peer, 0);
    } else if (std::optional<NetMessage> message = NetMessage::FromJson(text)) {
        Transmit(end->second, {.kind = NetEventKind::Message, .msg = std::move(*message)});
    }
    // Text that is no message is dropped, yet counts as sent.
    return true;
}

void MemoryLink::Broadcast(const NetMessage& message, int except) {
    const std::string text = message.ToJson();
    // Sever leaves the map of ends alone, so the loop survives a peer that is closed on the way.
    for (const auto& [peer, end] : _ends)
        if (peer != except) SendText(peer, text);
}

void MemoryLink::Kick(int peer, Parting /*parting*/) {
    auto end = _ends.extract(peer);
    if (!end.empty()) Transmit(end.mapped(), {.kind = NetEventKind::Closed});
}

void MemoryLink::Dispose() {
    // Frees the address at once, as ListenerAt passes over a disposed link.
    _disposed = true;
    while (!_ends.empty()) Kick(_ends.begin()->first, Parting::HasLeft);
}

void MemoryLink::Cut(double noticedHere, double noticedThere) {
    for (auto& [peer, end] : _ends) {
        if (const auto other = end.other.lock()) other->Sever(end.peerThere, noticedThere);
        Sever(peer, noticedHere);
    }
}

void MemoryLink::Transmit(End& end, NetEvent event) {
    const auto other = end.other.lock();
    if (!other || !other->_ends.contains(end.peerThere)) return;
    // No event overtakes an earlier one: if one is sent at 0 with a delay of 0.3 and the next at
    // 0.1 with a delay of 0.1, both arrive at 0.3, and the queue keeps equal times in order of
    // insertion.
    end.lastArrival = std::max(end.lastArrival, _network.clock.Now() + _network.Delay());
    event.peer = end.peerThere;
    other->_incoming.emplace(end.lastArrival, std::move(event));
}

void MemoryLink::Sever(int peer, double noticedAfter) {
    const auto end = _ends.find(peer);
    if (end == _ends.end()) return;
    end->second.other.reset();
    const double now = _network.clock.Now();
    // What has already arrived but is unread survives; the rest from this peer is lost, an earlier
    // notice included.
    std::erase_if(_incoming, [&](const auto& arrival) { return arrival.first > now && arrival.second.peer == peer; });
    _incoming.emplace(now + noticedAfter, NetEvent{.kind = NetEventKind::Closed, .peer = peer});
}

std::shared_ptr<MemoryLink> MemoryNetwork::Host(const std::string& address) {
    if (ListenerAt(address)) throw std::runtime_error("Address already in use");
    const auto link = std::make_shared<MemoryLink>(*this, true);
    _listeners[address] = link;
    return link;
}

std::shared_ptr<MemoryLink> MemoryNetwork::Join(const std::string& hostAddress, const std::string& ownAddress) {
    const auto link = std::make_shared<MemoryLink>(*this, false);
    const auto host = ListenerAt(hostAddress);
    if (!host) {
        link->_incoming.emplace(clock.Now() + Delay(), NetEvent{.kind = NetEventKind::Failed, .text = "refused"});
        return link;
    }
    const int peer = ++host->_nextPeer;
    link->_ends[HostPeer] = {host, peer};
    host->_ends[peer] = {link, HostPeer};
    // Both ends must be in place by now, since Transmit drops what the other side has no end for.
    link->Transmit(link->_ends[HostPeer], {.kind = NetEventKind::Connected, .identity = ownAddress});
    host->Transmit(host->_ends[peer], {.kind = NetEventKind::Connected});
    return link;
}

std::vector<FoundHost> MemoryNetwork::OpenHosts() const {
    std::vector<FoundHost> hosts;
    // Listeners that are gone stay in the map; ListenerAt filters them out.
    for (const auto& [address, listener] : _listeners)
        if (const auto link = ListenerAt(address); link && link->beacon.open > 0)
            hosts.push_back({link->beacon, address});
    return hosts;
}

std::unique_ptr<Lan> MemoryNetwork::LanAt(std::string address) {
    return std::make_unique<MemoryLan>(*this, std::move(address));
}

std::shared_ptr<MemoryLink> MemoryNetwork::ListenerAt(const std::string& address) const {
    const auto found = _listeners.find(address);
    const auto link = found != _listeners.end() ? found->second.lock() : nullptr;
    return link && !link->_disposed ? link : nullptr;
}

} // namespace quendari
