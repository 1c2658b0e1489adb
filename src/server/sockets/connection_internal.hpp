#pragma once

#include "server/server_clock.hpp"
#include "server/sockets/connection_budgets.hpp"
#include "server/sockets/listener.hpp"
#include "server/sockets/server_stream_internal.hpp"

#include <functional>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quendari::server {

class Connection;
class Server;
class TlsHandshakes;
class StaticSite;

/// What all connections share. Network thread only.
struct Switchboard {
    Server& server;
    const StaticSite& site;
    /// Null without TLS.
    TlsHandshakes* handshakes;
    bool behindProxy;
    ConnectionLimits limits;
    Millis now;
    std::unordered_set<Connection*> connections;
    /// Those aborted whose handlers have yet to end. Their files are closed already.
    std::size_t aborted = 0;
    /// By address, and by network.
    AddressBudgets addresses{limits};
    /// The bytes that all connections have queued.
    std::size_t queued = 0;
    /// What all of them hold of unfinished input.
    std::size_t heldInput = 0;
    /// Those that hold any, by how much, most first, so that the ceiling finds whom to drop without a look at all.
    std::set<std::pair<std::size_t, Connection*>, std::greater<>> holders;
    /// Those whose output the kernel did not take at once, which are watched for a reader that does not read.
    std::unordered_set<Connection*> backedUp;
    /// Those whose output the kernel holds enough of to count, which is asked again at each tick.
    std::unordered_set<Connection*> inKernel;
    /// Those that have read their budget, and wait for the next tick to read again.
    std::vector<std::shared_ptr<Connection>> paused;
    /// The connections that were refused for the limits since the last report.
    std::size_t refused = 0;
    /// The requests refused since then, behind a proxy, for a last hop that names no address.
    std::size_t unreadableHops = 0;
    /// Those with a deadline, so that the many open WebSockets cost the clock nothing.
    std::unordered_set<Connection*> watched;
    /// Those with something in their outbox. The loop flushes them once it has handled what it has read.
    std::vector<std::shared_ptr<Connection>> unflushed;
    /// Where a read goes on once it has filled a connection's own small buffer. Nothing is left in it between
    /// handlers, so one serves all.
    std::vector<char> sharedRead = std::vector<char>(std::size_t{64} << 10);
};

/// Whether the connections leave no room for another.
bool Full(const Switchboard& switchboard);
/// Closes one of a budget's connections, one that is still in its handshake or has said nothing if it has any.
void DropOne(const AddressBudget& budget);
/// Closes a connection of the address or network that holds the most, of its heaviest part where its parts take
/// turns: one that is still in its handshake or has said nothing since it connected, if it has any. Who fills the
/// table then pushes out its own connections, not those of others, and one that only holds connections open loses them
/// first. False when there is no such connection.
bool MakeRoom(Switchboard& switchboard);

/// One accepted socket: HTTP requests, until one of them asks for a WebSocket. Its pending operations keep it alive.
class Connection {
public:
    /// `budgets` is empty while the address is not yet known, behind a proxy.
    static void Start(Switchboard& switchboard, ServerStream::Socket socket, Budgets budgets);
    virtual ~Connection() = default;

    virtual void Flush() = 0;
    /// Reads again, if it still reads, after a pause for its budget.
    virtual void Resume() = 0;
    /// Drops a backed-up connection whose reader has taken next to nothing for a while.
    virtual void CheckProgress() = 0;
    /// Asks the kernel how much of its output it still holds, and counts that with what is queued.
    virtual void CountKernel() = 0;
    /// What the limits on output count for it, what the kernel holds included; none once it is aborted.
    virtual std::size_t QueuedBytes() const = 0;
    /// What the ceiling on input counts for it: unfinished requests and messages. None once it is aborted.
    virtual std::size_t HeldInput() const = 0;
    /// Since when its reader has taken next to nothing; `Millis::max()` while it keeps up.
    virtual Millis StalledSince() const = 0;
    /// Closes after what is queued.
    virtual void Finish() = 0;
    /// Closes now.
    virtual void Abort() = 0;

    /// When to abort a handshake, request, download or goodbye that drags on. Open WebSockets are the logic's to watch.
    Millis Deadline() const { return _deadline; }

protected:
    /// `Millis::max()` for none.
    void SetDeadline(Switchboard& switchboard, Millis deadline) {
        _deadline = deadline;
        if (deadline == Millis::max())
            switchboard.watched.erase(this);
        else
            switchboard.watched.insert(this);
    }

private:
    Millis _deadline = Millis::max();
};

} // namespace quendari::server
