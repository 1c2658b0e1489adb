#pragma once

#include "base/hold.hpp"
#include "net/online/current_room.hpp"

namespace quendari {

/// Brings a client that lost its host back into the game: through the relay to the same host, into the room that
/// another player opened to carry on, or by opening that room itself when its turn has come.
class OnlineRecovery {
public:
    static constexpr double OnlineRecoverSeconds = 120;

    /// Null outside network play.
    using SessionSource = std::function<NetSession*()>;

    OnlineRecovery(RoomService& service, CurrentRoom& room, Scheduler& scheduler, SessionSource session);

    /// Call at every interruption of the session. Does nothing without a room.
    void OnlineRecoverStart();

private:
    enum class RejoinResult { None, Joined, Gone, Offline };
    struct Outage;

    /// The session, while it is waiting to be recovered.
    NetSession* Suspended() const;

    Task OnlineRecover();
    Task Try(Outage& outage);
    TaskOf<std::optional<std::string>> OnlineFindSuccessor(std::string tag);
    /// Opens the room when there is no `id` to join.
    Task OnlineEnterSuccessor(std::optional<std::string> id, std::string tag);
    TaskOf<RejoinResult> OnlineRejoinRelay(wire::RoomInfo room, std::shared_ptr<RelayLink> link);
    /// The room as it is now or, failing that, as it was.
    TaskOf<wire::RoomInfo> Refreshed(wire::RoomInfo room);
    Task NoteAllocation(std::string room, std::string allocationId);

    RoomService& _service;
    CurrentRoom& _room;
    const Clock& _clock;
    SessionSource _session;
    /// A second interruption starts a second task; their tries must not overlap.
    Holds _trying;
    TaskScope _tasks;
};

} // namespace quendari
