/*
 * Decides when the host of a public room starts and whether it should move to an older room
 * instead. `Update` watches the number of joined players and, while it is zero, starts a query
 * every 8 to 10 seconds whose result lands in `_older`. `OnlineStartsIn` and `MergeTarget` work
 * from the state it leaves, so they depend on its being called.
 */
#include "net/online/public_host.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "net/online/room_service.hpp"
#include "net/session/net_session.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr int QueryCount = 20;

bool IsOlder(const wire::RoomInfo& room, const wire::RoomInfo& than) {
    // Equal times are settled by id, so two hosts agree on which room is older and do not both
    // move.
    return room.created != than.created ? room.created < than.created : room.id < than.id;
}

} // namespace

std::optional<std::string> OlderRoom(const std::vector<wire::RoomInfo>& rooms, const std::string& mine) {
    const auto own = std::find_if(rooms.begin(), rooms.end(), [&](const auto& room) { return room.id == mine; });
    // Without its own entry in the answer there is no creation time to compare with.
    if (own == rooms.end()) return std::nullopt;
    const wire::RoomInfo* pick = nullptr;
    for (const wire::RoomInfo& room : rooms) {
        const bool open = !room.isLocked && !room.hasPassword && room.FreeSlots() > 0;
        if (open && IsOlder(room, *own) && (!pick || room.created < pick->created)) pick = &room;
    }
    return pick ? std::optional(pick->id) : std::nullopt;
}

PublicHost::PublicHost(const NetSession& session, std::string room, RoomService& service, Scheduler& scheduler,
                       unsigned seed)
    : _session(session), _room(std::move(room)), _service(service), _clock(scheduler.RealClock()), _random(seed),
      _lastJoin(_clock.Now()), _nextQuery(After(6, 9)), _query(scheduler) {}

void PublicHost::Update() {
    if (const int joined = _session.JoinedCount(); joined != _joined) {
        _joined = joined;
        _lastJoin = _clock.Now();
        _older.reset();
    }
    if (_joined > 0 || _clock.Now() < _nextQuery || _query.Busy()) return;
    _nextQuery = After(8, 10);
    _query.Start(OnlineMergeCheck());
}

double PublicHost::OnlineStartsIn() const {
    if (_joined == 0) return -1;
    // The 1 is the host's own seat. With 10 seconds gone since the count last changed, 5 remain,
    // or 0 in a full room.
    const double delay = _joined == NetSession::Seats - 1 ? OnlineStartWhenFull : OnlineStartAfterJoin;
    return std::max(0.0, delay - (_clock.Now() - _lastJoin));
}

std::optional<std::string> PublicHost::MergeTarget() const {
    return _joined == 0 ? _older : std::nullopt;
}

Task PublicHost::OnlineMergeCheck() {
    const wire::RoomFilter filter{.version = OnlineVersion(), .minFreeSlots = 1, .count = QueryCount};
    try {
        const std::vector<wire::RoomInfo> rooms = co_await _service.Query(filter);
        // A query that throws leaves the former target in place.
        _older = OlderRoom(rooms, _room);
    } catch (const std::exception& failure) {
        Log::Warning(Cat("online query: ", failure.what()));
    }
}

double PublicHost::After(double least, double most) {
    return _clock.Now() + std::uniform_real_distribution(least, most)(_random);
}

} // namespace quendari
