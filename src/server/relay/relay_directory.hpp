#pragma once

#include "server/server_clock.hpp"
#include "server/server_identity.hpp"
#include "server/services/room_store.hpp"
#include "server/workers.hpp"

#include <unordered_set>

namespace quendari::server {

/// The relay's way to the room list, which it must never wait for. Called, and calls back, on the network thread.
class RelayDirectory {
public:
    using Tickets = std::unordered_set<std::string>;

    RelayDirectory(Workers& workers, const ServerClock& clock, const ServerIdentity& identity);

    /// Spends a ticket; gives none for one that is unknown, spent, late or meant for another server.
    void Admit(std::string ticketHash, std::function<void(std::optional<Admission>)> done);
    void MemberGone(std::string ticketHash);
    /// The same for a member whom the host kicked, saying or not that they had left.
    void MemberSentAway(std::string ticketHash, bool saidToHaveLeft);
    void HostGone(std::string room);
    /// Shows that this server is alive, removes what has expired, and gives the ticket hashes that should be
    /// attached here; null when the database failed.
    void Sweep(std::function<void(const Tickets*)> done);

private:
    using Change = std::function<void(RoomStore&)>;

    /// On a worker. False, and a log line, when the database failed.
    bool Apply(Database& database, const Change& change) const;
    /// Tries again at every sweep until it succeeds, or a room would be listed for ever.
    void ApplyEventually(Change change);

    Workers& _workers;
    const ServerClock& _clock;
    const ServerIdentity& _identity;
    std::vector<Change> _failed;
};

} // namespace quendari::server
