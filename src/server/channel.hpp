#pragma once

#include <cstddef>
#include <string_view>

namespace quendari::server {

/// The sending half of one connection, as the server's logic sees it. Neither call ever calls back.
class Channel {
public:
    virtual ~Channel() = default;
    /// Queues one message and never blocks.
    virtual void Send(std::string_view message) = 0;
    /// Closes the connection after what is queued.
    virtual void Close() = 0;
    /// Bytes queued that the other end has not taken yet.
    virtual std::size_t Backlog() const = 0;
};

/// The receiving half. The connection owns it, and lets go of it when it ends.
class Endpoint {
public:
    virtual ~Endpoint() = default;
    virtual void Receive(std::string_view message) = 0;
};

} // namespace quendari::server
