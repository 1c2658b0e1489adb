#pragma once

#include "net/online/web_socket.hpp"
#include "support/server/test_server.hpp"

namespace quendari {

/// One device's way to a `TestServer`, whatever the address. Everything arrives at the next poll.
class TestSockets final : public WebSockets {
public:
    TestSockets(TestServer& server, std::string address) : origin{std::move(address), {}, true}, _server(server) {}

    enum class Line {
        Up,
        Refused, ///< Connections fail at once.
        Dead,    ///< Nothing passes either way, and nobody is told.
    };

    Line line = Line::Up;
    server::Origin origin;
    int opened = 0;
    std::vector<std::string> sent;

    std::unique_ptr<WebSocket> Open(const std::string& url, SocketPayload payload) override;
    std::string DefaultServer() const override { return "ws://test"; }

private:
    class Socket;
    TestServer& _server;
};

} // namespace quendari
