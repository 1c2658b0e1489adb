/*
 * Implements the sockets on Emscripten's WebSocket API for a program running in a web page.
 * Browser callbacks receive the object as their user data and queue events for Poll, calling _wake
 * for each. Messages sent before the socket opens collect in _waiting until OnOpen flushes them.
 * An address that the page may not use is never given to the browser and appears as an ordinary
 * Closed event.
 */
#include "net/online/web_socket.hpp"

#include <deque>
#include <emscripten/val.h>
#include <emscripten/websocket.h>
#include <vector>

namespace quendari {
namespace {

class BrowserWebSocket final : public WebSocket {
public:
    BrowserWebSocket(const std::string& url, SocketPayload payload, std::function<void()> wake)
        : _payload(payload), _wake(std::move(wake)) {
        // The browser throws at an address that it will not try, and nothing in C++ could catch that.
        const auto parts = SocketUrl::Parse(url);
        if (!parts || (PageIsSecure() && !parts->secure)) {
            // This calls _wake while the constructor is still running, before Open has returned
            // the socket to its caller.
            End("the page may not use that address");
            return;
        }
        EmscriptenWebSocketCreateAttributes attributes{url.c_str(), nullptr, EM_TRUE};
        _socket = emscripten_websocket_new(&attributes);
        // The callbacks hold `this`, so the object must stay at one address until the destructor
        // deletes the handle.
        emscripten_websocket_set_onopen_callback(_socket, this, OnOpen);
        emscripten_websocket_set_onmessage_callback(_socket, this, OnMessage);
        emscripten_websocket_set_onclose_callback(_socket, this, OnClose);
    }

    ~BrowserWebSocket() override {
        // Zero means that the constructor refused the address, and a negative value is an error
        // from emscripten_websocket_new; neither is a handle to close.
        if (_socket <= 0) return;
        emscripten_websocket_close(_socket, NormalClosure, "");
        emscripten_websocket_delete(_socket);
    }

    void Send(std::string message) override {
        // Also the path after the socket has closed, when messages are kept but no longer go out.
        if (!_open)
            _waiting.push_back(std::move(message));
        else if (_payload == SocketPayload::Text)
            emscripten_websocket_send_utf8_text(_socket, message.c_str());
        else
            emscripten_websocket_send_binary(_socket, message.data(), message.size());
    }

    std::optional<SocketEvent> Poll() override {
        if (_events.empty()) return std::nullopt;
        SocketEvent event = std::move(_events.front());
        _events.pop_front();
        return event;
    }

    static bool PageIsSecure() { return emscripten::val::global("location")["protocol"].as<std::string>() == "https:"; }

private:
    static constexpr unsigned short NormalClosure = 1000;

    static EM_BOOL OnOpen(int, const EmscriptenWebSocketOpenEvent*, void* socket) {
        auto& self = *static_cast<BrowserWebSocket*>(socket);
        // Must come before the loop: with _open still false, Send would append to _waiting while
        // it is being iterated.
        self._open = true;
        for (std::string& message : self._waiting) self.Send(std::move(message));
        self._waiting.clear();
        return EM_TRUE;
    }

    static EM_BOOL OnMessage(int, const EmscriptenWebSocketMessageEvent* event, void* socket) {
        const char* bytes = reinterpret_cast<const char*>(event->data);
        // Emscripten hands text over zero-terminated, so it is read up to that zero. Binary data
        // may contain zeros and needs numBytes.
        static_cast<BrowserWebSocket*>(socket)->Put(
            {SocketEvent::Kind::Message, event->isText ? std::string(bytes) : std::string(bytes, event->numBytes)});
        return EM_TRUE;
    }

    // Browsers also fire a close event after a failed connection, so this covers errors without a
    // callback of their own.
    static EM_BOOL OnClose(int, const EmscriptenWebSocketCloseEvent*, void* socket) {
        static_cast<BrowserWebSocket*>(socket)->End("closed");
        return EM_TRUE;
    }

    void End(std::string reason) {
        _open = false;
        Put({SocketEvent::Kind::Closed, std::move(reason)});
    }

    void Put(SocketEvent event) {
        _events.push_back(std::move(event));
        // Called after the event is queued, so a Poll prompted by the wake finds it.
        _wake();
    }

    SocketPayload _payload;
    std::function<void()> _wake;
    EMSCRIPTEN_WEBSOCKET_T _socket = 0;
    std::vector<std::string> _waiting;
    std::deque<SocketEvent> _events;
    bool _open = false;
};

class BrowserWebSockets final : public WebSockets {
public:
    explicit BrowserWebSockets(std::function<void()> wake) : _wake(std::move(wake)) {}

    std::unique_ptr<WebSocket> Open(const std::string& url, SocketPayload payload) override {
        return std::make_unique<BrowserWebSocket>(url, payload, _wake);
    }

    std::string DefaultServer() const override {
        // The scheme follows the page's own, so the constructor's check accepts this address. The
        // browser's location.host includes the port when it is not the default.
        const std::string scheme = BrowserWebSocket::PageIsSecure() ? "wss://" : "ws://";
        return scheme + emscripten::val::global("location")["host"].as<std::string>();
    }

private:
    std::function<void()> _wake;
};

} // namespace

std::unique_ptr<WebSockets> WebSockets::OfPlatform(std::function<void()> wake) {
    return std::make_unique<BrowserWebSockets>(std::move(wake));
}

} // namespace quendari
