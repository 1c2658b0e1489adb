#pragma once

#include "base/task.hpp"
#include "net/online/relay_link.hpp"

namespace quendari {

class Environment;
class Online;

/// A room that this device is in, with the link that was started for it.
struct OnlineRoom {
    wire::RoomInfo info;
    std::shared_ptr<RelayLink> link;
};

/// Only rooms with the same tag meet.
std::string OnlineVersion();
wire::RoomOptions OnlineRoomOptions(bool isPrivate);
RelayProtocol OnlineNetworkOptions(const Environment& environment);
/// The code with which a member asks for a new way to the room's relay.
std::optional<std::string> OnlineRelayCode(const wire::RoomInfo& room);

/// The server's rooms, as the signed-in player. Every task throws `OnlineError` when it fails.
class RoomService {
public:
    RoomService(Online& online, WebSockets& sockets, Scheduler& scheduler, std::string serverUrl,
                RelayProtocol protocol);

    TaskOf<OnlineRoom> Create(const wire::RoomOptions& options);
    /// Joins the oldest open room of that version, or else creates one, in a single step.
    TaskOf<OnlineRoom> QuickJoin(const wire::RoomOptions& options);
    TaskOf<OnlineRoom> JoinByCode(std::string code);
    TaskOf<OnlineRoom> JoinById(const std::string& id);

    TaskOf<std::vector<wire::RoomInfo>> Query(wire::RoomFilter filter);
    TaskOf<wire::RoomInfo> Refresh(std::string id);
    TaskOf<wire::RelayServerData> JoinRelay(std::string relayCode);
    Task SaveAllocationId(std::string id, std::string allocationId);

    /// These two go on in the background, and only log a failure.
    void Lock(const std::string& id, const Seating& seating);
    /// Closes the room's link, after what was sent on it, and leaves.
    void OnlineAbandon(const OnlineRoom& room);

private:
    TaskOf<OnlineRoom> Enter(std::string_view operation, Json request);
    Task Tell(std::string_view operation, Json request, std::string_view warning);
    wire::RelayServerData RelayOf(const Json& answer) const;

    Online& _online;
    WebSockets& _sockets;
    const Clock& _clock;
    std::string _serverUrl;
    RelayProtocol _protocol;
    TaskScope _tasks;
};

} // namespace quendari
