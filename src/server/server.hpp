#pragma once

#include "server/relay/relay.hpp"
#include "server/services/request_handler.hpp"

namespace quendari::server {

class ServiceConnection;

/// Everything that quendari-server does for a WebSocket, without the socket. Network thread only; it outlives its
/// endpoints and the workers' jobs.
class Server {
public:
    static constexpr Millis TickInterval{200};

    /// Joins the servers that share `database`, which must be migrated.
    Server(Database& database, Workers& workers, const ServerClock& clock, std::string url, bool urlIsPublic,
           std::int64_t storedMibPerHour = DefaultStoredMibPerHour);

    std::shared_ptr<Endpoint> OpenServices(Channel& channel, Origin origin);
    std::shared_ptr<Endpoint> OpenRelay(Channel& channel) { return _relay.Open(channel); }
    void Tick();
    /// Takes this server and its rooms off the list at once, so that their players can move on.
    void Retire(Database& database);

private:
    void Sweep(Millis now);
    /// A batch at each sweep, on the storage lane.
    void RemoveLapsedAccounts();

    Workers& _workers;
    const ServerClock& _clock;
    const ServerIdentity _identity;
    RequestHandler _handler;
    RelayDirectory _directory;
    Relay _relay;
    std::vector<std::weak_ptr<ServiceConnection>> _connections;
    Millis _lastSweep;
};

} // namespace quendari::server
