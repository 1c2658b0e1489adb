/*
 * Runs WebSocket connections on one network thread and hands their events to the main thread
 * through an `Inbox`. The first `Open` starts that thread; a `BeastWebSocket` then posts each
 * request to its `Connection`, so connection state needs no lock. A connection resolves, connects,
 * encrypts if asked and upgrades, then reads continuously while its outbox is written one message
 * at a time. Every way out passes through `End`, which reports `Closed` once. Sockets must be
 * destroyed before the `BeastWebSockets` that opened them, whose `_io` they use.
 */
#include "net/online/web_socket.hpp"

#include "net/online/wire/desktop/maybe_tls_stream_internal.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <future>
#include <mutex>

namespace quendari::wire {

/// Beast finds these two by the stream's namespace. After the closing handshake there is nothing left to say.
template <class Handler>
void async_teardown(boost::beast::role_type, MaybeTlsStream& stream, Handler&& handler) {
    stream.Abort();
    // Posted, because an asynchronous operation must not call its handler from within the call
    // that starts it.
    boost::asio::post(stream.get_executor(),
                      boost::beast::bind_front_handler(std::forward<Handler>(handler), boost::system::error_code{}));
}

static void beast_close_socket(MaybeTlsStream& stream) {
    stream.Abort();
}

} // namespace quendari::wire

namespace quendari {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using Error = boost::system::error_code;

// Limits the whole of `Close`: sending what is left in the outbox and the closing handshake.
constexpr auto GoodbyeTime = 3s;
/// How long quitting waits for goodbyes that are still on their way.
constexpr auto QuitTime = 1s;
// 8 << 20 is 8,388,608 bytes. A longer incoming message fails the read, which ends the connection.
constexpr std::size_t MaxMessageBytes = std::size_t{8} << 20;

/// Where the network thread leaves events for the main thread.
class Inbox {
public:
    explicit Inbox(std::function<void()> wake) : _wake(std::move(wake)) {}

    void Put(SocketEvent event) {
        std::unique_lock lock(_mutex);
        _events.push_back(std::move(event));
        // Released before the wake, so that a `_wake` that leads straight to `Take` does not wait
        // for this lock.
        lock.unlock();
        _wake();
    }

    std::optional<SocketEvent> Take() {
        const std::scoped_lock lock(_mutex);
        if (_events.empty()) return std::nullopt;
        SocketEvent event = std::move(_events.front());
        _events.pop_front();
        return event;
    }

private:
    std::function<void()> _wake;
    std::mutex _mutex;
    std::deque<SocketEvent> _events;
};

/// One socket's life on the network thread. Its pending operations keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, std::shared_ptr<Inbox> inbox, SocketPayload payload)
        : _inbox(std::move(inbox)), _resolver(io), _goodbye(io), _stream(wire::MaybeTlsStream::Socket(io)) {
        _stream.binary(payload == SocketPayload::Binary);
        _stream.auto_fragment(false);
        _stream.read_message_max(MaxMessageBytes);
    }

    void Open(const std::string& url) {
        const auto parts = SocketUrl::Parse(url);
        if (!parts) return End("not a ws:// or wss:// address");
        _url = *parts;
        _resolver.async_resolve(_url.host, _url.port,
                                [self = shared_from_this()](Error error, const tcp::resolver::results_type& places) {
                                    // `shared_from_this` works only once a `shared_ptr` owns the
                                    // object, so this cannot start in the constructor.
                                    if (self->GoesOn(error)) self->Connect(places);
                                });
    }

    void Send(std::string message) {
        if (_ended) return;
        _outbox.push_back(std::move(message));
        // A size of 1 means that no write is running, and the stream allows one at a time. With
        // "a" and "b" sent in a row, "a" starts at once, and `Written` starts "b". Before the
        // connection is open, messages just queue for `Opened`.
        if (_open && _outbox.size() == 1) WriteNext();
    }

    void Close() {
        if (_ended) return;
        _closing = true;
        _goodbye.expires_after(GoodbyeTime);
        // Also runs when `End` cancels the timer; that second `End` does nothing.
        _goodbye.async_wait([self = shared_from_this()](Error) { self->End("closed"); });
        // Messages remain, so `WriteNext` closes after the last one, or `Opened` first starts
        // sending them.
        if (!_outbox.empty()) return;
        _open ? WriteNext() : End("closed");
    }

private:
    /// A completion handler that takes the next step unless this one failed.
    auto Then(void (Connection::*step)()) {
        // The captured pointer keeps the connection alive until the operation completes. The
        // trailing parameters absorb what differs between operations, such as an endpoint or a
        // byte count.
        return [self = shared_from_this(), step](Error error, const auto&...) {
            if (self->GoesOn(error)) (self.get()->*step)();
        };
    }

    bool GoesOn(Error error) {
        if (error) End(error.message());
        // An operation may succeed just after `End` has run for another reason, so success alone
        // is not enough to go on.
        return !_ended;
    }

    void Connect(const tcp::resolver::results_type& places) {
        asio::async_connect(_stream.next_layer().Tcp(), places, Then(&Connection::Secure));
    }

    void Secure() {
        Error error;
        // Sends small messages at once instead of holding them back to fill a packet. Failure is
        // ignored, as it costs only delay.
        _stream.next_layer().Tcp().set_option(tcp::no_delay(true), error);
        if (!_url.secure) return Upgrade();
        _tls.emplace(asio::ssl::context::tls_client);
        _tls->set_default_verify_paths(error);
        SSL_CTX_set_min_proto_version(_tls->native_handle(), TLS1_2_VERSION);
        auto& tls = _stream.next_layer().Encrypt(*_tls);
        tls.set_verify_mode(asio::ssl::verify_peer);
        // A valid certificate chain only proves that some host owns it; this also ties it to the
        // host in the address.
        tls.set_verify_callback(asio::ssl::host_name_verification(_url.host));
        // Names the host in the handshake, so a server with several hosts can pick the matching
        // certificate. It must be set before the handshake starts.
        SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, _url.host.data());
        tls.async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
    }

    void Upgrade() { _stream.async_handshake(_url.authority, _url.path, Then(&Connection::Opened)); }

    void Opened() {
        _open = true;
        // Reading goes on for the rest of the connection, which is also how Beast handles pings
        // and the server's close.
        Read();
        WriteNext();
    }

    void Read() { _stream.async_read(_received, Then(&Connection::Deliver)); }

    void Deliver() {
        _inbox->Put(
            {SocketEvent::Kind::Message, {static_cast<const char*>(_received.data().data()), _received.size()}});
        // The read appends to the buffer, so without this the next event would repeat this
        // message.
        _received.clear();
        Read();
    }

    // The closing handshake starts only with an empty outbox, so what was queued before `Close`
    // goes first.
    void WriteNext() {
        if (!_outbox.empty())
            _stream.async_write(asio::buffer(_outbox.front()),
                                [self = shared_from_this()](Error error, std::size_t) { self->Written(error); });
        else if (_closing)
            _stream.async_close(websocket::close_code::normal,
                                [self = shared_from_this()](Error) { self->End("closed"); });
    }

    /// A failed write ends nothing: the reader must first deliver what the server said before it hung up.
    void Written(Error error) {
        // The failed message stays at the front, so later sends never see a size of 1 and start no
        // write.
        if (error || _ended) return;
        // Only now, since the write used the string in place. Appending to a deque leaves its
        // other elements where they are.
        _outbox.pop_front();
        WriteNext();
    }

    void End(std::string reason) {
        // Aborting makes pending operations fail and call this again, and those calls stop here.
        // Messages already in the inbox stay ahead of `Closed`.
        if (std::exchange(_ended, true)) return;
        _resolver.cancel();
        _goodbye.cancel();
        _stream.next_layer().Abort();
        _inbox->Put({SocketEvent::Kind::Closed, std::move(reason)});
    }

    std::shared_ptr<Inbox> _inbox;
    SocketUrl _url;
    tcp::resolver _resolver;
    asio::steady_timer _goodbye;
    std::optional<asio::ssl::context> _tls;
    websocket::stream<wire::MaybeTlsStream, false> _stream;
    boost::beast::flat_buffer _received;
    std::deque<std::string> _outbox; ///< The first is being written.
    bool _open = false;
    bool _closing = false;
    bool _ended = false;
};

/// The main thread's handle on a `Connection`.
class BeastWebSocket final : public WebSocket {
public:
    BeastWebSocket(asio::io_context& io, const std::string& url, SocketPayload payload, std::function<void()> wake)
        : _io(io), _inbox(std::make_shared<Inbox>(std::move(wake))),
          _connection(std::make_shared<Connection>(io, _inbox, payload)) {
        // Posted like every later call, so the connection's steps run on the network thread alone.
        asio::post(_io, [connection = _connection, url] { connection->Open(url); });
    }
    BeastWebSocket(const BeastWebSocket&) = delete;
    BeastWebSocket& operator=(const BeastWebSocket&) = delete;
    // Posting fails only when memory has run out, and then ending at once is right.
    // NOLINTNEXTLINE(bugprone-exception-escape)
    ~BeastWebSocket() override {
        // Earlier sends were posted first and so run first. The connection then lives on through
        // its pending operations until the goodbye is over.
        asio::post(_io, [connection = std::move(_connection)] { connection->Close(); });
    }

    void Send(std::string message) override {
        asio::post(_io, [connection = _connection, message = std::move(message)]() mutable {
            connection->Send(std::move(message));
        });
    }
    std::optional<SocketEvent> Poll() override { return _inbox->Take(); }

private:
    asio::io_context& _io;
    // Shared, because the connection may still put events here after this handle is gone.
    std::shared_ptr<Inbox> _inbox;
    std::shared_ptr<Connection> _connection;
};

class BeastWebSockets final : public WebSockets {
public:
    explicit BeastWebSockets(std::function<void()> wake) : _wake(std::move(wake)) {}
    BeastWebSockets(const BeastWebSockets&) = delete;
    BeastWebSockets& operator=(const BeastWebSockets&) = delete;
    ~BeastWebSockets() override {
        if (!_thread.valid()) return;
        // Without the guard, `run` returns as soon as the last connection has finished. If that
        // takes longer than `QuitTime`, `stop` makes it return, and the last wait ensures that the
        // thread has left `_io` before it is destroyed.
        _keepRunning.reset();
        _thread.wait_for(QuitTime);
        _io.stop();
        _thread.wait();
    }

    std::unique_ptr<WebSocket> Open(const std::string& url, SocketPayload payload) override {
        // `_keepRunning` stops `run` from returning while no socket is open, so one thread serves
        // all later calls too.
        if (!_thread.valid()) _thread = std::async(std::launch::async, [this] { _io.run(); });
        return std::make_unique<BeastWebSocket>(_io, url, payload, _wake);
    }
    std::string DefaultServer() const override { return "ws://127.0.0.1:47812"; }

private:
    std::function<void()> _wake;
    asio::io_context _io;
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_io.get_executor()};
    std::future<void> _thread;
};

} // namespace

std::unique_ptr<WebSockets> WebSockets::OfPlatform(std::function<void()> wake) {
    return std::make_unique<BeastWebSockets>(std::move(wake));
}

} // namespace quendari
