#pragma once

#include "server/server_identity.hpp"
#include "server/services/call.hpp"
#include "server/services/growth.hpp"
#include "server/services/room_store.hpp"
#include "server/services/throttle.hpp"

namespace quendari::server {

/// Who may open, find, enter and lock which room. A room that a player may not know of is "not found". New rooms,
/// members, games and seats are charged to `growth`, as records are.
class Rooms {
public:
    Rooms(const ServerClock& clock, const ServerIdentity& identity, Growth& growth);

    Json Create(const Call& call) const;
    Json QuickJoin(const Call& call) const;
    Json JoinByCode(const Call& call);
    Json JoinById(const Call& call) const;
    /// A new ticket for a member who lost the relay.
    Json JoinRelay(const Call& call) const;

    static Json Query(const Call& call);
    static Json Refresh(const Call& call);
    Json Lock(const Call& call) const;
    static Json SavePlayer(const Call& call);
    static Json Leave(const Call& call);

    void PruneThrottles() { _wrongCodes.Prune(); }

private:
    /// How a player found the room they join: a public one that quick match or the list offered them is the host's to
    /// keep only while it sends none of them away.
    enum class Found { ByCode, Offered };

    std::string Open(RoomStore& store, const Call& call, const wire::RoomOptions& options, GrowthCharge& charge) const;
    Json Join(RoomStore& store, const Call& call, const std::string& id, Found found, GrowthCharge& charge) const;
    /// Commits, and answers with the room and a ticket to its relay.
    Json Enter(RoomStore& store, const Call& call, const std::string& id, bool offered = false) const;

    const ServerIdentity& _identity;
    Growth& _growth;
    Throttle _wrongCodes;
};

} // namespace quendari::server
