#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quendari {

struct SocketEvent {
    enum class Kind { Message, Closed };

    Kind kind = Kind::Closed;
    std::string data; ///< The message, or why the socket closed or never opened.
};

/// A client's WebSocket, used from the main thread. No call blocks. Destroying it closes it after what was sent.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// Messages wait, in order, until the socket is open and the network takes them.
    virtual void Send(std::string message) = 0;
    /// The oldest event. Nothing follows `Closed`.
    virtual std::optional<SocketEvent> Poll() = 0;
};

enum class SocketPayload { Text, Binary };

/// Opens WebSockets, and outlives them. Touches no network until the first is opened.
class WebSockets {
public:
    /// `wake` is called, from any thread, whenever a socket has a new event.
    static std::unique_ptr<WebSockets> OfPlatform(std::function<void()> wake);

    virtual ~WebSockets() = default;

    /// A wss:// server must show a certificate that the system trusts. Every failure arrives as `Closed`.
    virtual std::unique_ptr<WebSocket> Open(const std::string& url, SocketPayload payload) = 0;
    /// The server to use when the environment names none.
    virtual std::string DefaultServer() const = 0;
};

/// The parts of a ws:// or wss:// address.
struct SocketUrl {
    bool secure = false;
    std::string authority; ///< As written, for the Host header.
    std::string host;
    std::string port;
    std::string path;

    static std::optional<SocketUrl> Parse(std::string_view url);
};

} // namespace quendari
