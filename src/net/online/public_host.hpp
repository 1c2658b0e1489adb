#pragma once

#include "base/task.hpp"
#include "net/online/wire/room_records.hpp"

#include <random>

namespace quendari {

class NetSession;
class RoomService;

/// The oldest other room that `mine` could move into. Of two lone hosts, exactly one finds the other's.
std::optional<std::string> OlderRoom(const std::vector<wire::RoomInfo>& rooms, const std::string& mine);

/// What the host of a public room does by itself: it starts shortly after the last player joined and, while it is
/// alone, looks for an older room to move into. It lasts no longer than its session's lobby.
class PublicHost {
public:
    static constexpr double OnlineStartAfterJoin = 15;
    static constexpr double OnlineStartWhenFull = 3;

    PublicHost(const NetSession& session, std::string room, RoomService& service, Scheduler& scheduler, unsigned seed);

    /// Call it every frame while the lobby shows.
    void Update();
    /// In seconds: 0 when it is time to start, -1 while nobody has joined.
    double OnlineStartsIn() const;
    /// The room to move into, once one is found and while nobody has joined this one.
    std::optional<std::string> MergeTarget() const;

private:
    Task OnlineMergeCheck();
    /// Spread out, so that hosts who arrived together do not ask together.
    double After(double least, double most);

    const NetSession& _session;
    std::string _room;
    RoomService& _service;
    const Clock& _clock;
    std::minstd_rand _random;
    int _joined = 0;
    double _lastJoin;
    double _nextQuery;
    std::optional<std::string> _older;
    TaskScope _query;
};

} // namespace quendari
