#pragma once

#include "net/online/room_service.hpp"

namespace quendari {

class NetSession;

/// The one room that this device is in, if any. Like the session, it outlives a controller.
class CurrentRoom {
public:
    static constexpr int OnlineTurnSeconds = 60;

    explicit CurrentRoom(RoomService& service) : _service(service) {}

    explicit operator bool() const { return _room.has_value(); }
    const wire::RoomInfo& Info() const { return _room.value().info; }
    const std::shared_ptr<RelayLink>& Link() const { return _room.value().link; }
    bool Is(const std::string& id) const { return _room && _room->info.id == id; }
    /// Entered by quick match: fixed rules and an automatic start.
    bool IsPublic() const { return _room && _public; }

    /// Makes `room` current, and gives the session to play in it.
    std::unique_ptr<NetSession> Enter(OnlineRoom room, bool isPublic, std::string name, std::string look);
    /// Leaves the current room for the one in which its game goes on.
    void MoveTo(OnlineRoom successor);
    /// Has the server lock the room, and keep who holds which seat, as soon as the host's session has dealt them.
    void OnlineLockSession();
    void OnlineDrop();

private:
    RoomService& _service;
    std::optional<OnlineRoom> _room;
    bool _public = false;
    Subscription _lockWhenSeated;
};

} // namespace quendari
