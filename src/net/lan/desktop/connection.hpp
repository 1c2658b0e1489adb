#pragma once

#include "base/clock.hpp"
#include "net/lan/desktop/socket.hpp"
#include "net/lan/desktop/socket_thread.hpp"

#include <list>
#include <string>

namespace quendari {

/// A TCP connection with a bounded queue of bytes that the system has not taken yet.
class Connection {
public:
    /// Room for a few of the longest lines.
    static constexpr std::size_t MaxQueued = 4 << 20;

    explicit Connection(Socket socket) : _socket(std::move(socket)) {}

    /// Writes what can be written and queues the rest. False when the connection is broken or too far behind.
    bool Write(std::string_view bytes);
    bool Flush();

    /// Whether bytes have been waiting all the time since the last call, and none of them went out.
    bool StuckSinceLastAsked();

    bool Backlogged() const { return !_queued.empty(); }
    const Socket& GetSocket() const { return _socket; }

private:
    Socket _socket;
    std::string _queued;
    bool _moved = true;
};

/// Connections on their way out. Closing a socket that has unread input resets it, and the other end may then lose our
/// last words; so each is kept until those have gone out and the other end has hung up, or for a few seconds.
class Farewells {
public:
    void Add(Connection connection);
    /// Moves each connection along as far as it goes without waiting.
    void Advance();

    bool Empty() const { return _leaving.empty(); }
    void Watch(std::vector<SocketWatch>& watches) const;
    double SecondsToDeadline() const;

    /// Sees the remaining connections out on a thread of their own.
    void FinishInBackground();

private:
    struct Leaving {
        Connection connection;
        double deadline;
    };

    /// Oldest first. A list, because watches point into it.
    std::list<Leaving> _leaving;
};

} // namespace quendari
