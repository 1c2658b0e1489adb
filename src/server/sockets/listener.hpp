#pragma once

#include "server/origin.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quendari::server {

class Server;
class StaticSite;

/// What one address may cost. Each server counts for itself.
struct ConnectionLimits {
    /// Connections held at once. No address may hold more than a quarter of what the file limit allows.
    int perAddress = 256;
    /// KiB read each second, and as many WebSocket messages and HTTP requests, for all of its connections.
    std::int64_t readKibPerAddress = 4096;
    /// How many addresses' worth the networks that hold an address may cost: an IPv4 /24 and an IPv6 /56 this many,
    /// a /48 twice as many. None may hold more than half of the connections.
    int prefixShare = NetworkShare;
    /// Bytes queued for all connections together.
    std::size_t queuedTotal = std::size_t{128} << 20;
    /// Bytes of unfinished requests and messages held for all connections together.
    std::size_t heldInputTotal = std::size_t{256} << 20;
};

struct ListenOptions {
    std::string address;
    std::uint16_t port = 0; ///< 0 lets the system pick one.
    std::string tlsCertificate;
    std::string tlsKey;
    bool behindProxy = false;
    ConnectionLimits limits;
};

/// The one port, and the network thread's loop.
class Listener {
public:
    /// Binds the port and loads the certificate, or throws.
    explicit Listener(const ListenOptions& options);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    std::uint16_t Port() const;
    /// Runs `work` on the network thread. May be called from any thread.
    void Post(std::function<void()> work);
    /// Serves until SIGTERM or SIGINT, then says goodbye to every connection. No endpoint is left when it returns.
    void Run(Server& server, const StaticSite& site);

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace quendari::server
