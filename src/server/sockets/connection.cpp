#include "server/sockets/connection_internal.hpp"

#include "net/online/wire/protocol.hpp"
#include "server/server.hpp"
#include "server/site/static_site.hpp"
#include "server/sockets/outbox_stream_internal.hpp"

#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Error = boost::system::error_code;
using Request = http::request<http::empty_body>;

constexpr Millis RequestTime = 10s;
/// For each piece of a download, so that a slow line is no reason to fail.
constexpr Millis ProgressTime = 30s;
constexpr Millis GoodbyeTime = 5s;
/// A buffer that a burst has grown beyond this is given back.
constexpr std::size_t KeptBufferBytes = 4096;
/// More than the logic ever queues: only a flood of pings whose answers nobody reads gets here.
constexpr std::size_t MaxOutboxBytes = std::size_t{16} << 20;
constexpr std::size_t LingerReadBytes = 1024;

std::string_view LastHeader(const Request& request, beast::string_view name) {
    const auto [first, end] = request.equal_range(name);
    return first == end ? std::string_view() : std::string_view(std::prev(end)->value());
}

http::response<http::span_body<const char>> ResponseOf(const Page& page, const Request& request) {
    http::response<http::span_body<const char>> response(static_cast<http::status>(page.status), request.version());
    response.keep_alive(request.keep_alive());
    response.set(http::field::content_type, page.contentType);
    response.set(http::field::cache_control, "no-cache");
    response.set(http::field::vary, "Accept-Encoding");
    response.set("X-Content-Type-Options", "nosniff");
    if (!page.etag.empty()) response.set(http::field::etag, page.etag);
    if (page.gzipped) response.set(http::field::content_encoding, "gzip");
    if (response.result() != http::status::not_modified) response.content_length(page.body.size());
    if (request.method() != http::verb::head) response.body() = {page.body.data(), page.body.size()};
    return response;
}

class BeastConnection final : public Connection,
                              public Channel,
                              public Outbox,
                              public std::enable_shared_from_this<BeastConnection> {
public:
    BeastConnection(Switchboard& switchboard, wire::MaybeTlsStream::Socket socket)
        : _switchboard(switchboard), _network(std::move(socket)) {
        _switchboard.connections.insert(this);
    }

    BeastConnection(const BeastConnection&) = delete;
    BeastConnection& operator=(const BeastConnection&) = delete;
    ~BeastConnection() override {
        _endpoint.reset();
        _switchboard.connections.erase(this);
        _switchboard.watched.erase(this);
    }

    void Begin() {
        if (!_switchboard.tls) return ReadRequest();
        SetDeadline(_switchboard, _switchboard.now + RequestTime);
        _network.Encrypt(*_switchboard.tls)
            .async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](Error error) {
                if (!error) self->ReadRequest();
            });
    }

    void Send(std::string_view message) override {
        Error ignored;
        if (!_closing && _webSocket->is_open()) _webSocket->write(asio::buffer(message), ignored);
    }

    void Close() override {
        if (std::exchange(_closing, true)) return;
        SetDeadline(_switchboard, _switchboard.now + GoodbyeTime);
        if (_webSocket->is_open())
            _webSocket->async_close(websocket::close_code::normal, [self = shared_from_this()](Error) {});
    }

    std::size_t Backlog() const override { return _outbox.size() + _inFlight.size(); }

    void Flush() override {
        _awaitsFlush = false;
        if (!_inFlight.empty()) return;
        if (!_network.Encrypted()) WriteWhatFits();
        if (_outbox.empty()) return Drained();
        std::swap(_outbox, _inFlight);
        asio::async_write(_network, asio::buffer(_inFlight), [self = shared_from_this()](Error error, std::size_t) {
            self->_inFlight = std::string();
            self->_inFlight.shrink_to_fit();
            error ? self->Abort() : self->Flush();
        });
    }

    void Finish() override { _webSocket ? Close() : Abort(); }

    void Abort() override {
        _closing = true;
        _network.Abort();
    }

private:
    /// What is needed only until a request has been answered.
    struct Exchange {
        http::request_parser<http::empty_body> parser;
        http::response<http::span_body<const char>> response;
        std::optional<http::response_serializer<http::span_body<const char>>> serializer;
    };

    void ReadRequest() {
        SetDeadline(_switchboard, _switchboard.now + RequestTime);
        _exchange = std::make_unique<Exchange>();
        http::async_read(_network, _received, _exchange->parser, [self = shared_from_this()](Error error, std::size_t) {
            if (!error) self->Route(self->_exchange->parser.get());
        });
    }

    void Route(const Request& request) {
        const std::string_view target = request.target();
        if (websocket::is_upgrade(request) && (target == wire::ServicesPath || target == wire::RelayPath))
            return Upgrade(request, target == wire::RelayPath);
        const bool reads = request.method() == http::verb::get || request.method() == http::verb::head;
        const Page page = reads ? _switchboard.site.Get({target, LastHeader(request, "Accept-Encoding"),
                                                         LastHeader(request, "If-None-Match")})
                                : Page{.status = 405, .body = "Method not allowed\n"};
        _exchange->response = ResponseOf(page, request);
        _exchange->serializer.emplace(_exchange->response);
        WriteResponse();
    }

    void WriteResponse() {
        SetDeadline(_switchboard, _switchboard.now + ProgressTime);
        http::async_write_some(_network, *_exchange->serializer, [self = shared_from_this()](Error error, std::size_t) {
            if (error) return;
            if (!self->_exchange->serializer->is_done()) return self->WriteResponse();
            if (self->_exchange->response.keep_alive()) self->ReadRequest();
        });
    }

    void Upgrade(const Request& request, bool relay) {
        _webSocket.emplace(_network, static_cast<Outbox&>(*this));
        _webSocket->binary(relay);
        _webSocket->auto_fragment(false);
        _webSocket->read_message_max(relay ? wire::RelayFrame::HeaderSize + wire::RelayFrame::MaxBody
                                           : wire::MaxRequestBytes);
        _webSocket->async_accept(request, [self = shared_from_this(), relay](Error error) {
            if (error || self->_closing) return self->Ended();
            self->Connect(relay);
        });
    }

    void Connect(bool relay) {
        Server& server = _switchboard.server;
        _endpoint = relay ? server.OpenRelay(*this) : server.OpenServices(*this, Whence(_exchange->parser.get()));
        SetDeadline(_switchboard, Millis::max());
        _exchange.reset();
        _received.clear();
        _received.shrink_to_fit();
        ReadMessage();
    }

    Origin Whence(const Request& request) {
        Error ignored;
        return OriginOf({_network.Tcp().remote_endpoint(ignored).address().to_string(),
                         LastHeader(request, "X-Forwarded-For"), _network.Encrypted()},
                        _switchboard.behindProxy);
    }

    void ReadMessage() {
        _webSocket->async_read(_received, [self = shared_from_this()](Error error, std::size_t) {
            error ? self->Ended() : self->Deliver();
        });
    }

    void Deliver() {
        _endpoint->Receive({static_cast<const char*>(_received.data().data()), _received.size()});
        _received.clear();
        if (_received.capacity() > KeptBufferBytes) _received.shrink_to_fit();
        ReadMessage();
    }

    void Append(const char* bytes, std::size_t size) override {
        if (Backlog() > MaxOutboxBytes) return Abort();
        _outbox.append(bytes, size);
        if (!std::exchange(_awaitsFlush, true)) _switchboard.unflushed.push_back(shared_from_this());
    }

    /// The usual case: the kernel takes everything, and no asynchronous operation is needed.
    void WriteWhatFits() {
        Error ignored;
        if (!_outbox.empty()) _outbox.erase(0, _network.Tcp().write_some(asio::buffer(_outbox), ignored));
    }

    void Drained() {
        if (_outbox.capacity() > KeptBufferBytes) _outbox.shrink_to_fit();
        Error ignored;
        if (_ended) _network.Tcp().shutdown(asio::socket_base::shutdown_send, ignored);
    }

    /// Nothing more will be read as a message.
    void Ended() {
        _closing = _ended = true;
        _endpoint.reset();
        SetDeadline(_switchboard, std::min(Deadline(), _switchboard.now + GoodbyeTime));
        Flush();
        Linger();
    }

    /// Closing a socket with unread input resets it, which could cost the peer our last messages.
    void Linger() {
        _received.clear();
        _network.Tcp().async_read_some(_received.prepare(LingerReadBytes),
                                       [self = shared_from_this()](Error error, std::size_t) {
                                           if (!error) self->Linger();
                                       });
    }

    Switchboard& _switchboard;
    wire::MaybeTlsStream _network;
    beast::flat_buffer _received;
    std::unique_ptr<Exchange> _exchange;
    std::optional<websocket::stream<OutboxStream, false>> _webSocket;
    std::shared_ptr<Endpoint> _endpoint;
    std::string _outbox;
    std::string _inFlight;
    bool _awaitsFlush = false;
    bool _closing = false;
    bool _ended = false;
};

} // namespace

void Connection::Start(Switchboard& switchboard, wire::MaybeTlsStream::Socket socket) {
    Error ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
    std::make_shared<BeastConnection>(switchboard, std::move(socket))->Begin();
}

} // namespace quendari::server
