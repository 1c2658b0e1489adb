/*
 * Sends room operations through Online and turns the JSON answers into room records and running
 * relay links. Creating and joining differ only in operation and request; Enter does their shared
 * work of awaiting the answer, building the link and starting it. Query, Refresh and JoinRelay
 * return data and touch no link. Lock and OnlineAbandon start Tell in _tasks, so their callers do
 * not wait and a failed request ends as a warning.
 */
#include "net/online/room_service.hpp"

#include "base/environment.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "net/online/online.hpp"

namespace quendari {
namespace {

namespace op = wire::op;

Json About(const std::string& room) {
    return Json::Object().Set("roomId", room);
}

} // namespace

std::string OnlineVersion() {
    // With a NetProtocol of 7 and a version of 1.2 this gives p7-1.2, so a change to either one
    // changes the tag.
    return Cat('p', NetProtocol, '-', QUENDARI_VERSION);
}

wire::RoomOptions OnlineRoomOptions(bool isPrivate) {
    return {.name = "Quendari", .isPrivate = isPrivate, .version = OnlineVersion()};
}

RelayProtocol OnlineNetworkOptions(const Environment& environment) {
    const std::string wanted = environment.Get("QUENDARI_RELAY");
    // The match is exact, so a value such as "DTLS" falls through to WebSocket.
    return wanted == "dtls" ? RelayProtocol::Dtls : wanted == "udp" ? RelayProtocol::Udp : RelayProtocol::WebSocket;
}

std::optional<std::string> OnlineRelayCode(const wire::RoomInfo& room) {
    const auto property = room.properties.find(wire::NetworkProperty);
    if (property == room.properties.end() || property->second.empty()) return std::nullopt;
    try {
        const Json network = Json::Parse(property->second);
        // Underscores and case are ignored, so relayJoinCode and RELAY_JOIN_CODE both match; the
        // first match in key order wins.
        for (const std::string& name : network.Keys())
            if (ToLowerAscii(ReplaceAll(name, "_", "")) == "relayjoincode") return network[name].AsString();
    } catch (const JsonError& error) {
        Log::Warning(Cat("online relay code: ", error.what()));
    }
    return std::nullopt;
}

// The sockets and the clock are handed on by reference to each link. They must outlive the links
// too, which a shared_ptr can keep alive longer than this service.
RoomService::RoomService(Online& online, WebSockets& sockets, Scheduler& scheduler, std::string serverUrl,
                         RelayProtocol protocol)
    : _online(online), _sockets(sockets), _clock(scheduler.RealClock()), _serverUrl(std::move(serverUrl)),
      _protocol(protocol), _tasks(scheduler) {}

// Not a coroutine itself: options becomes JSON before Enter is called, so the reference need not
// last until the task ends. Query and Refresh are coroutines and take their parameters by value.
TaskOf<OnlineRoom> RoomService::Create(const wire::RoomOptions& options) {
    return Enter(op::CreateRoom, Json::Object().Set("room", options.ToJson()));
}

TaskOf<OnlineRoom> RoomService::QuickJoin(const wire::RoomOptions& options) {
    return Enter(op::QuickJoin, Json::Object().Set("room", options.ToJson()));
}

TaskOf<OnlineRoom> RoomService::JoinByCode(std::string code) {
    return Enter(op::JoinByCode, Json::Object().Set("code", std::move(code)));
}

TaskOf<OnlineRoom> RoomService::JoinById(const std::string& id) {
    return Enter(op::JoinById, About(id));
}

TaskOf<std::vector<wire::RoomInfo>> RoomService::Query(wire::RoomFilter filter) {
    const Json answer = co_await _online.Call(op::QueryRooms, Json::Object().Set("filter", filter.ToJson()));
    std::vector<wire::RoomInfo> rooms;
    for (const Json& room : answer["rooms"].Items()) rooms.push_back(wire::RoomInfo::FromJson(room));
    co_return rooms;
}

TaskOf<wire::RoomInfo> RoomService::Refresh(std::string id) {
    const Json answer = co_await _online.Call(op::RefreshRoom, About(id));
    co_return wire::RoomInfo::FromJson(answer["room"]);
}

TaskOf<wire::RelayServerData> RoomService::JoinRelay(std::string relayCode) {
    const Json answer = co_await _online.Call(op::JoinRelay, Json::Object().Set("code", relayCode));
    co_return RelayOf(answer);
}

Task RoomService::SaveAllocationId(std::string id, std::string allocationId) {
    co_await _online.Call(op::SavePlayer, About(id).Set("allocationId", allocationId));
}

void RoomService::Lock(const std::string& id, const Seating& seating) {
    // One entry per possible player, empty where nobody sits: host 0 and a client at 2 give own
    // id, empty, client id, then empties. hostPlayer must have been set, since at() throws on its
    // default of -1, before any task starts.
    std::vector<std::string> seats(wire::MaxRoomPlayers);
    seats.at(seating.hostPlayer) = _online.PlayerId();
    for (const auto& [player, playerId] : seating.playerIds) seats.at(player) = playerId;
    _tasks.Start(
        Tell(op::LockRoom, About(id).Set("game", seating.gameId).Set("seats", Json::ArrayOf(seats)), "online lock: "));
}

void RoomService::OnlineAbandon(const OnlineRoom& room) {
    // Dispose is final, so a later Start on this link does nothing, even if someone still holds
    // the shared pointer.
    room.link->Dispose();
    _tasks.Start(Tell(op::LeaveRoom, About(room.info.id), "online leave: "));
}

TaskOf<OnlineRoom> RoomService::Enter(std::string_view operation, Json request) {
    const Json answer = co_await _online.Call(operation, std::move(request));
    OnlineRoom room{wire::RoomInfo::FromJson(answer["room"]), std::make_shared<RelayLink>(_sockets, _clock, _protocol)};
    // The role is read from the answer rather than the operation, because QuickJoin may end in
    // either a joined or a newly created room.
    room.link->Start(RelayOf(answer), room.info.isHost);
    co_return room;
}

// Nobody awaits this task, so failures are caught here. `warning` is read after the suspension and
// must therefore view text that outlives the task, such as a literal.
Task RoomService::Tell(std::string_view operation, Json request, std::string_view warning) {
    try {
        co_await _online.Call(operation, std::move(request));
    } catch (const std::exception& failure) {
        Log::Warning(Cat(warning, failure.what()));
    }
}

wire::RelayServerData RoomService::RelayOf(const Json& answer) const {
    wire::RelayServerData relay = wire::RelayServerData::FromJson(answer["relay"]);
    // An answer without a URL means the relay is reached at the service's own address; Start needs
    // a URL that names a server.
    if (relay.url.empty()) relay.url = _serverUrl;
    return relay;
}

} // namespace quendari
