/*
 * Joins a device to a test server in memory: Send passes text straight to the server's endpoint,
 * and Poll hands out one unread message at a time. Both look at the owner's line on each call, so
 * changing it affects sockets that are already open.
 */
#include "support/net/test_sockets.hpp"

#include <utility>

namespace quendari {

class TestSockets::Socket final : public WebSocket {
public:
    Socket(TestSockets& owner, std::unique_ptr<TestConnection> connection)
        : _owner(owner), _connection(std::move(connection)) {}

    void Send(std::string message) override {
        // Messages are recorded even when the line does not carry them.
        _owner.sent.push_back(message);
        if (_connection && _owner.line == Line::Up) _connection->endpoint->Receive(message);
    }

    std::optional<SocketEvent> Poll() override {
        if (!_connection || _owner.line == Line::Dead) return std::nullopt;
        _owner._server.Settle();
        // Unread messages come out before the server's close is reported, but a refused line drops
        // them. Resetting the connection makes later polls give nothing, so the close is told
        // once.
        if (_owner.line == Line::Refused || (_connection->closed && _connection->unread.empty())) {
            _connection.reset();
            return SocketEvent{SocketEvent::Kind::Closed, "closed"};
        }
        if (_connection->unread.empty()) return std::nullopt;
        SocketEvent event{SocketEvent::Kind::Message, std::move(_connection->unread.front())};
        _connection->unread.pop_front();
        return event;
    }

private:
    TestSockets& _owner;
    std::unique_ptr<TestConnection> _connection;
};

std::unique_ptr<WebSocket> TestSockets::Open(const std::string& url, SocketPayload) {
    ++opened;
    return std::make_unique<Socket>(*this, url.ends_with(wire::RelayPath) ? _server.OpenRelay()
                                                                          : _server.OpenServices(origin));
}

} // namespace quendari
