/*
 * Turns the relay's requests into jobs on the storage lane, whose results come back as
 * completions. Each job runs its change through Apply, which opens a store, makes the change and
 * commits it. Admit and Sweep report a failure to their caller, while the departures go through
 * ApplyEventually, which keeps a failed change until the next Sweep submits it again.
 */
#include "server/relay/relay_directory.hpp"

#include "base/log.hpp"
#include "base/text.hpp"

#include <utility>

namespace quendari::server {

RelayDirectory::RelayDirectory(Workers& workers, const ServerClock& clock, const ServerIdentity& identity)
    : _workers(workers), _clock(clock), _identity(identity) {}

void RelayDirectory::Admit(std::string ticketHash, std::function<void(std::optional<Admission>)> done) {
    _workers.Submit(
        Lane::Storage,
        [this, ticketHash = std::move(ticketHash), done = std::move(done)](Database& database) -> Workers::Completion {
            std::optional<Admission> admission;
            // Attach may have filled in an admission before the commit failed, and nobody may be
            // seated on a ticket whose spending was not stored.
            if (!Apply(database, [&](RoomStore& store) { admission = store.Attach(ticketHash, _identity.id); }))
                admission.reset();
            return [done, admission] { done(admission); };
        });
}

void RelayDirectory::MemberGone(std::string ticketHash) {
    ApplyEventually([ticketHash = std::move(ticketHash)](RoomStore& store) { store.Detach(ticketHash); });
}

void RelayDirectory::MemberSentAway(std::string ticketHash, bool saidToHaveLeft) {
    ApplyEventually([ticketHash = std::move(ticketHash), saidToHaveLeft](RoomStore& store) {
        // Both calls are one change, so that they are committed together and a retry repeats both.
        store.SendAway(ticketHash, saidToHaveLeft);
        store.Detach(ticketHash);
    });
}

void RelayDirectory::HostGone(std::string room) {
    ApplyEventually([room = std::move(room)](RoomStore& store) { store.Delete(room); });
}

void RelayDirectory::Sweep(std::function<void(const Tickets*)> done) {
    for (Change& change : std::exchange(_failed, {})) ApplyEventually(std::move(change));
    _workers.Submit(Lane::Storage, [this, done = std::move(done)](Database& database) -> Workers::Completion {
        const auto attached = std::make_shared<Tickets>();
        const bool swept = Apply(database, [&](RoomStore& store) {
            store.MarkAlive(_identity.id, _identity.url);
            store.Expire();
            for (const Row& row : store.AttachedTickets(_identity.id)) attached->insert(row.Text(0));
        });
        // The set lives as long as this completion, so `done` must not keep the pointer. Null
        // tells a failure from an empty set, which would mean that nobody is attached.
        return [done, attached, swept] { done(swept ? attached.get() : nullptr); };
    });
}

bool RelayDirectory::Apply(Database& database, const Change& change) const {
    try {
        RoomStore store(database, _clock.Wall().count());
        change(store);
        store.Commit();
        return true;
    } catch (const DatabaseError& error) {
        Log::Error(Cat("server: the room list could not be updated: ", error.what()));
        return false;
    }
}

void RelayDirectory::ApplyEventually(Change change) {
    _workers.Submit(Lane::Storage, [this, change = std::move(change)](Database& database) -> Workers::Completion {
        if (Apply(database, change)) return {};
        // Runs on the network thread, as Sweep does, so `_failed` needs no lock. A change retried
        // this way can land after ones submitted later.
        return [this, change] { _failed.push_back(change); };
    });
}

} // namespace quendari::server
