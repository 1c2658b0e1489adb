/*
 * Joins the relay and the request services to one identity, clock and set of workers, and drives
 * their upkeep from Tick. Tick runs the relay every time, and Sweep once five seconds have passed
 * since the last. The constructor and Retire use the database on the calling thread, while lapsed
 * accounts are removed on the storage lane.
 */
#include "server/server.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "server/services/secrets.hpp"
#include "server/services/service_connection.hpp"

namespace quendari::server {
namespace {

constexpr Millis SweepInterval = std::chrono::seconds(5);

ServerIdentity NewIdentity(std::string url, bool urlIsPublic) {
    InitialiseSecrets();
    return {NewId(), std::move(url), urlIsPublic};
}

} // namespace

// Members are built in the order of their declaration, so `_identity` must stay ahead of the
// handler and directory that take it, and `_directory` ahead of the relay.
Server::Server(Database& database, Workers& workers, const ServerClock& clock, std::string url, bool urlIsPublic,
               std::int64_t storedMibPerHour)
    : _workers(workers), _clock(clock), _identity(NewIdentity(std::move(url), urlIsPublic)),
      _handler(clock, _identity, storedMibPerHour, DeviceCookies(database)), _directory(workers, clock, _identity),
      _relay(_directory, clock), _lastSweep(clock.Steady()) {
    RoomStore store(database, clock.Wall().count());
    store.MarkAlive(_identity.id, _identity.url);
    store.Expire();
    store.Commit();
}

std::shared_ptr<Endpoint> Server::OpenServices(Channel& channel, Origin origin) {
    auto connection = std::make_shared<ServiceConnection>(channel, std::move(origin), _handler, _workers, _clock);
    _connections.push_back(connection);
    return connection;
}

void Server::Tick() {
    _relay.Tick();
    // At a tick of 200 ms this sweeps at about every 25th call.
    if (const Millis now = _clock.Steady(); now - _lastSweep >= SweepInterval) Sweep(now);
}

void Server::Retire(Database& database) {
    RoomStore store(database, _clock.Wall().count());
    store.Retire(_identity.id);
    store.Commit();
}

void Server::Sweep(Millis now) {
    _lastSweep = now;
    _relay.Sweep();
    _handler.PruneThrottles();
    RemoveLapsedAccounts();
    // Must come before the loop, which dereferences `lock()` unchecked.
    std::erase_if(_connections, [](const auto& connection) { return connection.expired(); });
    for (const auto& connection : _connections) connection.lock()->CloseIfIdle(now);
}

void Server::RemoveLapsedAccounts() {
    _workers.Submit(Lane::Storage, [this](Database& database) -> Workers::Completion {
        try {
            // Takes at most 256 tokens a run, so 1000 lapsed ones need four sweeps. A failed run
            // is not queued again, since the next sweep looks afresh.
            Accounts::RemoveLapsed(database, _clock.Wall().count());
        } catch (const DatabaseError& error) {
            Log::Error(Cat("server: lapsed tokens could not be removed: ", error.what()));
        }
        return {};
    });
}

} // namespace quendari::server
