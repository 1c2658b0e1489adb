#pragma once

#include "net/online/wire/desktop/maybe_tls_stream_internal.hpp"
#include "server/server_clock.hpp"

#include <unordered_set>
#include <vector>

namespace quendari::server {

class Connection;
class Server;
class StaticSite;

/// What all connections share. Network thread only.
struct Switchboard {
    Server& server;
    const StaticSite& site;
    boost::asio::ssl::context* tls;
    bool behindProxy;
    Millis now;
    std::unordered_set<Connection*> connections;
    /// Those with a deadline, so that the many open WebSockets cost the clock nothing.
    std::unordered_set<Connection*> watched;
    /// Those with something in their outbox. The loop flushes them once it has handled what it has read.
    std::vector<std::shared_ptr<Connection>> unflushed;
    /// Where a read goes on once it has filled a connection's own small buffer. Nothing is left in it between
    /// handlers, so one serves all.
    std::vector<char> sharedRead = std::vector<char>(std::size_t{64} << 10);
};

/// One accepted socket: HTTP requests, until one of them asks for a WebSocket. Its pending operations keep it alive.
class Connection {
public:
    static void Start(Switchboard& switchboard, wire::MaybeTlsStream::Socket socket);
    virtual ~Connection() = default;

    virtual void Flush() = 0;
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
