/*
 * Offers the socket classes through the `Lan` interface, so callers need not know of them. Each
 * link gets its own copy of the wake function.
 */
#include "net/lan/lan.hpp"

#include "net/lan/desktop/net_finder.hpp"
#include "net/lan/desktop/net_link.hpp"

namespace quendari {
namespace {

class SocketLan final : public Lan {
public:
    explicit SocketLan(std::function<void()> wake) : _wake(std::move(wake)) {}

    std::shared_ptr<INetLink> Host(const std::string& room) override {
        // The game is announced by beacon from the start. A port that cannot be opened makes this
        // throw, whereas `Join` reports failure as an event.
        return NetLink::Host(room, NetLink::TcpPort, true, _wake);
    }
    std::shared_ptr<INetLink> Join(const std::string& address) override {
        return NetLink::Join(address, NetLink::TcpPort, _wake);
    }
    std::unique_ptr<HostFinder> Find() override { return std::make_unique<NetFinder>(); }
    std::vector<std::string> LocalAddresses() override { return NetLink::LocalAddresses(); }

private:
    std::function<void()> _wake;
};

} // namespace

std::unique_ptr<Lan> Lan::Open(std::function<void()> wake) {
    return std::make_unique<SocketLan>(std::move(wake));
}

} // namespace quendari
