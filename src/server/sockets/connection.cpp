#include "server/sockets/connection_internal.hpp"

#include "net/online/wire/protocol.hpp"
#include "server/server.hpp"
#include "server/site/static_site.hpp"
#include "server/sockets/web_socket_frames.hpp"

#include <array>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sstream>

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
/// What each connection reads into while it waits: a packet of the relay fits.
constexpr std::size_t OwnReadBytes = 1024;
/// How many reads in a row a peer that sends much gets before the others have their turn.
constexpr int ReadsInARow = 8;
constexpr std::size_t LongestPacket = wire::RelayFrame::HeaderSize + wire::RelayFrame::MaxBody;
/// What RFC 6455 appends to a client's key before hashing it.
constexpr std::string_view HandshakeSuffix = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
/// Sixteen bytes in base64.
constexpr std::size_t MaxHandshakeKey = 24;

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

/// Whether an upgrade can be answered: any other than version 13, or one without a key, is refused.
bool IsHandshake(const Request& request) {
    const std::string_view key = LastHeader(request, "Sec-WebSocket-Key");
    return !key.empty() && key.size() <= MaxHandshakeKey && LastHeader(request, "Sec-WebSocket-Version") == "13";
}

std::string AcceptKey(std::string_view key) {
    const std::string keyed = std::string(key).append(HandshakeSuffix);
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(keyed.data()), keyed.size(), digest);
    unsigned char encoded[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    const int size = EVP_EncodeBlock(encoded, digest, SHA_DIGEST_LENGTH);
    return {reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(size)};
}

std::string Accepted(const Request& request) {
    http::response<http::empty_body> response(http::status::switching_protocols, request.version());
    response.set(http::field::upgrade, "websocket");
    response.set(http::field::connection, "Upgrade");
    response.set(http::field::sec_websocket_accept, AcceptKey(LastHeader(request, "Sec-WebSocket-Key")));
    std::ostringstream text;
    text << response;
    return std::move(text).str();
}

class BeastConnection final : public Connection, public Channel, public std::enable_shared_from_this<BeastConnection> {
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
        if (_closing || !_frames || Overflowing()) return;
        _frames->WriteMessage(_outbox, message);
        Queued();
    }

    void Close() override {
        if (std::exchange(_closing, true)) return;
        SetDeadline(_switchboard, _switchboard.now + GoodbyeTime);
        WebSocketFrames::WriteClose(_outbox, close_code::Normal);
        Queued();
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

    void Finish() override { _frames ? Close() : Abort(); }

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
        const bool webSocket =
            websocket::is_upgrade(request) && (target == wire::ServicesPath || target == wire::RelayPath);
        if (webSocket && IsHandshake(request)) return Upgrade(request, target == wire::RelayPath);
        const bool reads = request.method() == http::verb::get || request.method() == http::verb::head;
        const Page page = webSocket ? Page{.status = 400, .body = "Only WebSocket version 13 is spoken here\n"}
                          : reads   ? _switchboard.site.Get({target, LastHeader(request, "Accept-Encoding"),
                                                             LastHeader(request, "If-None-Match")})
                                    : Page{.status = 405, .body = "Method not allowed\n"};
        _exchange->response = ResponseOf(page, request);
        if (webSocket) _exchange->response.set(http::field::sec_websocket_version, "13");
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
        _outbox.append(Accepted(request));
        Queued();
        _frames.emplace(relay, relay ? LongestPacket : wire::MaxRequestBytes);
        Server& server = _switchboard.server;
        _endpoint = relay ? server.OpenRelay(*this) : server.OpenServices(*this, Whence(request));
        SetDeadline(_switchboard, Millis::max());
        // A client may send its first frames along with its request, and the request's read may have taken them.
        beast::flat_buffer early = std::exchange(_received, {});
        _exchange.reset();
        const auto earlyBytes = early.data();
        if (Handle({static_cast<char*>(earlyBytes.data()), earlyBytes.size()})) ReadFrames();
    }

    Origin Whence(const Request& request) {
        Error ignored;
        return OriginOf({_network.Tcp().remote_endpoint(ignored).address().to_string(),
                         LastHeader(request, "X-Forwarded-For"), _network.Encrypted()},
                        _switchboard.behindProxy);
    }

    void ReadFrames() {
        _network.async_read_some(asio::buffer(_ownRead), [self = shared_from_this()](Error error, std::size_t size) {
            error ? self->Ended() : self->Received(size);
        });
    }

    /// A read that fills the connection's own buffer goes on in the one that all share, for a few reads. Over TLS,
    /// whose reads cannot simply be tried, each read waits.
    void Received(std::size_t size) {
        bool filled = size == _ownRead.size();
        if (!Handle({_ownRead.data(), size})) return;
        std::vector<char>& shared = _switchboard.sharedRead;
        for (int reads = 1; filled && reads < ReadsInARow && !_network.Encrypted(); ++reads) {
            Error error;
            size = _network.Tcp().read_some(asio::buffer(shared), error);
            if (error == asio::error::would_block) break;
            if (error) return Ended();
            filled = size == shared.size();
            if (!Handle({shared.data(), size})) return;
        }
        ReadFrames();
    }

    /// False once no more frames are read. Once closing, what the client still sends is only read for its close.
    bool Handle(std::span<char> bytes) {
        while (const std::optional<WebSocketEvent> event = _frames->Next(bytes)) {
            if (event->kind == WebSocketEvent::Close) {
                if (!_closing) {
                    WebSocketFrames::WriteClose(_outbox, event->code);
                    Queued();
                }
                Ended();
                return false;
            }
            if (_closing) continue;
            if (event->kind == WebSocketEvent::Message) {
                _endpoint->Receive(event->payload);
            } else if (!Overflowing()) {
                WebSocketFrames::WritePong(_outbox, event->payload);
                Queued();
            }
        }
        return true;
    }

    /// Only a client that reads nothing while it asks for much gets here; it is dropped.
    bool Overflowing() {
        if (Backlog() <= MaxOutboxBytes) return false;
        Abort();
        return true;
    }

    void Queued() {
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
        _network.Tcp().async_read_some(asio::buffer(_ownRead), [self = shared_from_this()](Error error, std::size_t) {
            if (!error) self->Linger();
        });
    }

    Switchboard& _switchboard;
    wire::MaybeTlsStream _network;
    /// What an HTTP request is read into.
    beast::flat_buffer _received;
    std::unique_ptr<Exchange> _exchange;
    std::optional<WebSocketFrames> _frames;
    std::shared_ptr<Endpoint> _endpoint;
    std::string _outbox;
    std::string _inFlight;
    bool _awaitsFlush = false;
    bool _closing = false;
    bool _ended = false;
    std::array<char, OwnReadBytes> _ownRead{};
};

} // namespace

void Connection::Start(Switchboard& switchboard, wire::MaybeTlsStream::Socket socket) {
    Error ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
    std::make_shared<BeastConnection>(switchboard, std::move(socket))->Begin();
}

} // namespace quendari::server
