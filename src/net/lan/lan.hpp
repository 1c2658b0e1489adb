#pragma once

#include "net/lan/beacon.hpp"
#include "net/session/link.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quendari {

/// Listens for games for as long as it lives.
class HostFinder {
public:
    virtual ~HostFinder() = default;
    /// Those worth offering now: heard lately, with an open seat, in the order of their address texts.
    virtual std::vector<FoundHost> Hosts() = 0;
};

/// The local network, as the lobby screens use it.
class Lan {
public:
    /// None in a browser, which has no sockets. `wake` is called, from any thread, when a link has a new event.
    static std::unique_ptr<Lan> Open(std::function<void()> wake);

    virtual ~Lan() = default;

    /// Listens and announces the room. Throws `std::runtime_error` when it cannot, as when the port is in use.
    virtual std::shared_ptr<INetLink> Host(const std::string& room) = 0;
    /// Returns at once; a `Connected` or a `Failed` event follows.
    virtual std::shared_ptr<INetLink> Join(const std::string& address) = 0;
    virtual std::unique_ptr<HostFinder> Find() = 0;
    /// This device's IPv4 addresses, the one that friends most likely reach first.
    virtual std::vector<std::string> LocalAddresses() = 0;
};

} // namespace quendari
