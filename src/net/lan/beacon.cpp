/*
 * Turns a host's beacon into JSON and back, and keeps the latest beacon from each address. A
 * beacon that does not parse or match is ignored, so it neither adds a host nor refreshes one.
 */
#include "net/lan/beacon.hpp"

#include "base/json.hpp"
#include "net/session/net_message.hpp"

namespace quendari {
namespace {

// A host last heard at 10 is still fresh at 13.9 and gone at 14.
bool IsFresh(const FoundHost& host, double now) {
    return now - host.seen < HeardHosts::ForgetAfter;
}

} // namespace

std::string BeaconInfo::ToJson() const {
    return Json::Object()
        .Set("app", App)
        .Set("name", name)
        .Set("ver", NetProtocol)
        .Set("port", port)
        .Set("players", players)
        .Set("open", open)
        .Dump();
}

std::optional<BeaconInfo> BeaconInfo::FromJson(std::string_view json) {
    try {
        const Json beacon = Json::Parse(json);
        if (beacon["app"].AsString() != App || beacon["ver"].AsInt() != NetProtocol) return {};
        return BeaconInfo{beacon["name"].AsString(), beacon["port"].AsInt(), beacon["players"].AsInt(),
                          beacon["open"].AsInt()};
    } catch (const JsonError&) {
        return {};
    }
}

void HeardHosts::Hear(const std::string& address, std::string_view datagram, double now) {
    // Old hosts are cleared whatever the datagram holds, which keeps the map from growing.
    std::erase_if(_found, [now](const auto& entry) { return !IsFresh(entry.second, now); });
    if (const std::optional<BeaconInfo> beacon = BeaconInfo::FromJson(datagram))
        _found[address] = {*beacon, address, now};
}

std::vector<FoundHost> HeardHosts::Open(double now) const {
    std::vector<FoundHost> hosts;
    // Freshness is checked again because nothing is erased while no datagrams arrive.
    for (const auto& [address, host] : _found)
        if (IsFresh(host, now) && host.open > 0) hosts.push_back(host);
    return hosts;
}

} // namespace quendari
