#include "server/sockets/connection_internal.hpp"

#include "net/online/wire/protocol.hpp"
#include "server/server.hpp"
#include "server/site/static_site.hpp"
#include "server/sockets/tls_handshakes_internal.hpp"
#include "server/sockets/web_socket_frames.hpp"

#include <array>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <linux/sockios.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sstream>
#include <sys/ioctl.h>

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
/// A TLS handshake takes a few round trips.
constexpr Millis HandshakeTime = 5s;
/// For each address. Each TLS handshake costs a handshake thread a key exchange and a signature, and its memory until
/// it ends; a player's game needs two connections, and a household's few players a few more.
constexpr int HandshakesHeld = 8;
/// For each piece of a download, so that a slow line is no reason to fail.
constexpr Millis ProgressTime = 30s;
constexpr Millis GoodbyeTime = 5s;
/// A buffer that a burst has grown beyond this is given back.
constexpr std::size_t KeptBufferBytes = 4096;
/// More than the logic ever queues for one connection: the largest answer is a player's cloud records, escaped.
constexpr std::size_t MaxOutboxBytes = std::size_t{16} << 20;
constexpr std::size_t MaxAddressOutboxBytes = std::size_t{32} << 20;
/// A connection whose queued output has neither drained nor shrunk by this much for so long has a reader that does
/// not read, or one slower than any line a player uses.
constexpr std::size_t LeastProgress = std::size_t{32} << 10;
constexpr Millis StallTime = 5s;
/// What the kernel may hold for a connection: Linux doubles it. Plenty for a line of 40 Mbit/s at 100 ms. Set on
/// every socket as it is accepted, which also keeps TCP from growing it as it sees fit.
constexpr int KernelSendBytes = 256 << 10;
/// What the kernel holds of a connection's output counts as queued once it is this much: asking the kernel after every
/// write would cost the relay more than so little is worth. Uncounted, each connection holds less than this there.
constexpr std::size_t KernelCountedBytes = std::size_t{8} << 10;
/// Beyond this much in the outbox of one round, pings are answered as if the client did not read.
constexpr std::size_t PongRoom = std::size_t{64} << 10;
/// For each connection. A relay packet's largest burst, a whole message in 400 packets, takes a fifth of it.
constexpr std::int64_t ReadBytesPerSecond = std::int64_t{1} << 20;
constexpr std::int64_t ReadBurstBytes = 2 * ReadBytesPerSecond;
constexpr std::int64_t ReadMessagesPerSecond = 1000;
constexpr std::int64_t ReadBurstMessages = 2 * ReadMessagesPerSecond;
/// What each WebSocket frame costs in the byte budgets beside its own bytes: reading and handling a frame takes the
/// network thread about as long as a few hundred bytes within one does.
constexpr std::size_t FrameBytes = 256;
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

/// Keeps what is queued, for one budget or for all, within `most`. The connection dropped is the one that has waited
/// longest for its reader, or else the one that holds most: an answer just queued for a reader that reads is the last
/// to go.
void DropStalest(const Switchboard& switchboard, const AddressBudget* budget, std::size_t most) {
    const auto queued = [&] { return budget ? budget->queued : switchboard.queued; };
    const auto staler = [](const Connection& one, const Connection& other) {
        if (one.StalledSince() != other.StalledSince()) return one.StalledSince() < other.StalledSince();
        return one.QueuedBytes() > other.QueuedBytes();
    };
    while (queued() > most) {
        Connection* stalest = nullptr;
        for (Connection* connection : budget ? budget->members : switchboard.connections)
            if (connection->QueuedBytes() > 0 && (!stalest || staler(*connection, *stalest))) stalest = connection;
        if (!stalest) return;
        stalest->Abort();
    }
}

/// Keeps the input held for all connections within the ceiling, by dropping whoever holds most.
void DropLargestHolders(const Switchboard& switchboard) {
    // An aborted connection holds nothing, so each turn takes one out of the holders.
    while (switchboard.heldInput > switchboard.limits.heldInputTotal && !switchboard.holders.empty())
        switchboard.holders.begin()->second->Abort();
}

class BeastConnection final : public Connection, public Channel, public std::enable_shared_from_this<BeastConnection> {
public:
    BeastConnection(Switchboard& switchboard, ServerStream::Socket socket, Budgets budgets)
        : _switchboard(switchboard), _network(std::move(socket)),
          _readBytes(ReadBurstBytes, ReadBytesPerSecond, switchboard.now),
          _readMessages(ReadBurstMessages, ReadMessagesPerSecond, switchboard.now) {
        _switchboard.connections.insert(this);
        CountAt(std::move(budgets));
    }

    BeastConnection(const BeastConnection&) = delete;
    BeastConnection& operator=(const BeastConnection&) = delete;
    ~BeastConnection() override {
        _endpoint.reset();
        if (_aborted) --_switchboard.aborted;
        _aborted = true;
        Count();
        CountHeld();
        CountAt(Budgets());
        _switchboard.connections.erase(this);
        _switchboard.watched.erase(this);
        _switchboard.backedUp.erase(this);
        _switchboard.inKernel.erase(this);
    }

    void Begin() {
        if (!_switchboard.handshakes) return ReadRequest();
        if (!MayHandshake()) {
            ++_switchboard.refused;
            return Abort();
        }
        CountHandshake(true);
        SetDeadline(_switchboard, _switchboard.now + HandshakeTime);
        _handshake = _switchboard.handshakes->Start(
            _network.Tcp(), [self = shared_from_this()](Handshaken& result) { self->Secured(result); });
        if (!_handshake) Abort();
    }

    void Send(std::string_view message) override {
        if (_closing || !_frames) return;
        _frames->WriteMessage(_outbox, message);
        Queued();
    }

    void Close() override {
        if (std::exchange(_closing, true)) return;
        SetDeadline(_switchboard, _switchboard.now + GoodbyeTime);
        WebSocketFrames::WriteClose(_outbox, close_code::Normal);
        Queued();
    }

    std::size_t Backlog() const override { return _aborted ? 0 : _outbox.size() + _inFlight.size() - _inFlightDone; }

    void Flush() override {
        _awaitsFlush = false;
        if (_writing || _aborted) return;
        if (_pong && !_closing) WebSocketFrames::WritePong(_outbox, *_pong);
        _pong.reset();
        if (!_network.Encrypted()) WriteWhatFits();
        if (_outbox.empty()) return Drained();
        _switchboard.backedUp.insert(this);
        _writing = true;
        std::swap(_outbox, _inFlight);
        Count();
        WriteInFlight();
    }

    void Finish() override { _frames ? Close() : Abort(); }

    /// Its file and its budgets are free at once; the rest once its handlers have ended.
    void Abort() override {
        if (std::exchange(_aborted, true)) return;
        ++_switchboard.aborted;
        _closing = true;
        _outbox = std::string();
        _pong.reset();
        _inKernel = 0;
        _switchboard.inKernel.erase(this);
        Count();
        CountHeld();
        CountAt(Budgets());
        if (_handshake) _handshake->Cancel();
        // A reset, rather than a goodbye queued behind what the reader never took, which the kernel would keep.
        Error ignored;
        _network.Tcp().set_option(asio::socket_base::linger(true, 0), ignored);
        _network.Abort();
    }

    void Resume() override {
        if (_aborted) return;
        if (_ended) return Linger();
        _frames ? ReadFrames() : ReadRequest(true);
    }

    std::size_t QueuedBytes() const override { return _aborted ? 0 : Backlog() + _inKernel; }
    std::size_t HeldInput() const override {
        return _aborted ? 0 : _received.capacity() + (_frames ? _frames->HeldBytes() : 0);
    }
    Millis StalledSince() const override { return _marked ? _markTime : Millis::max(); }

    /// What the kernel holds can only grow by what is written to it, so that `_kernelAtMost` falls short of it by no
    /// more than the framing of the TLS records written since it was last asked.
    void CountKernel() override {
        int held = 0;
        if (_aborted || ioctl(_network.Tcp().native_handle(), SIOCOUTQ, &held) != 0) held = 0;
        _kernelAtMost = static_cast<std::size_t>(held);
        const std::size_t counted = _kernelAtMost >= KernelCountedBytes ? _kernelAtMost : 0;
        if (counted != 0)
            _switchboard.inKernel.insert(this);
        else
            _switchboard.inKernel.erase(this);
        if (std::exchange(_inKernel, counted) != counted) Count();
    }

    void CheckProgress() override {
        if (_written - _writtenAtMark >= LeastProgress || !_marked) {
            _marked = true;
            _markTime = _switchboard.now;
            _writtenAtMark = _written;
        } else if (_switchboard.now - _markTime >= StallTime) {
            Abort();
        }
    }

private:
    /// What is needed only until a request has been answered.
    struct Exchange {
        http::request_parser<http::empty_body> parser;
        http::response<http::span_body<const char>> response;
        std::optional<http::response_serializer<http::span_body<const char>>> serializer;
    };

    /// The handshake's file comes back to the network thread, which alone touches it from here on.
    void Secured(Handshaken& result) {
        _handshake.reset();
        CountHandshake(false);
        // What the handshake read never passed through a read of ours.
        Spend(result.bytesRead, 1);
        if (_aborted || !result.tls) return;
        Error error;
        _network.Tcp().assign(result.protocol, result.descriptor, error);
        if (error) return;
        result.descriptor = -1;
        _network.Tcp().non_blocking(true, error);
        _network.Encrypt(std::exchange(result.tls, nullptr));
        ReadRequest();
    }

    /// A request read again after a pause for the budget keeps the time it had.
    void ReadRequest(bool resumed = false) {
        if (!resumed) SetDeadline(_switchboard, _switchboard.now + RequestTime);
        if (!MayRead()) return Pause();
        _exchange = std::make_unique<Exchange>();
        http::async_read(_network, _received, _exchange->parser,
                         [self = shared_from_this()](Error error, std::size_t size) {
                             self->Spend(size, 1);
                             self->Hold();
                             if (!error && !self->_aborted) self->Route(self->_exchange->parser.get());
                         });
    }

    void Route(const Request& request) {
        const std::optional<Origin> origin = Whence(request);
        if (!origin) {
            ++_switchboard.unreadableHops;
            return Abort();
        }
        // Making room may have closed this one, when it was of the heaviest part.
        if (_switchboard.behindProxy && (!CountAt(*origin) || _aborted)) return Abort();
        if (!websocket::is_upgrade(request)) Speak();
        const std::string_view target = request.target();
        const bool webSocket =
            websocket::is_upgrade(request) && (target == wire::ServicesPath || target == wire::RelayPath);
        if (webSocket && IsHandshake(request)) return Upgrade(request, *origin, target == wire::RelayPath);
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
        http::async_write_some(_network, *_exchange->serializer,
                               [self = shared_from_this()](Error error, std::size_t size) {
                                   self->Wrote(size);
                                   if (error) return;
                                   if (!self->_exchange->serializer->is_done()) return self->WriteResponse();
                                   if (self->_exchange->response.keep_alive()) self->ReadRequest();
                               });
    }

    void Upgrade(const Request& request, const Origin& origin, bool relay) {
        _outbox.append(Accepted(request));
        Queued();
        _frames.emplace(relay, relay ? LongestPacket : wire::MaxRequestBytes);
        Server& server = _switchboard.server;
        _endpoint = relay ? server.OpenRelay(*this) : server.OpenServices(*this, origin);
        SetDeadline(_switchboard, Millis::max());
        // A client may send its first frames along with its request, and the request's read may have taken them.
        beast::flat_buffer early = std::exchange(_received, {});
        _exchange.reset();
        const auto earlyBytes = early.data();
        if (Take({static_cast<char*>(earlyBytes.data()), earlyBytes.size()})) ReadFrames();
    }

    std::optional<Origin> Whence(const Request& request) {
        Error ignored;
        return OriginOf({_network.Tcp().remote_endpoint(ignored).address().to_string(),
                         LastHeader(request, "X-Forwarded-For"), _network.Encrypted()},
                        _switchboard.behindProxy);
    }

    /// Behind a proxy, each request names the address it is for. False when it or a network of it holds all it may.
    bool CountAt(const Origin& origin) {
        if (!_budgets.empty() && _addressKey == origin.address) return true;
        std::optional<Budgets> budgets = _switchboard.addresses.RoomAt(origin, _switchboard.now, {}, DropOne);
        if (!budgets) return false;
        _addressKey = origin.address;
        CountAt(std::move(*budgets));
        return true;
    }

    void CountAt(Budgets budgets) {
        _switchboard.addresses.Leave(_budgets, this);
        for (AddressBudget* budget : _budgets) {
            budget->queued -= _counted;
            budget->handshakes -= _handshaking ? 1 : 0;
        }
        _budgets = std::move(budgets);
        _switchboard.addresses.Join(_budgets, this, !_spoken);
        for (AddressBudget* budget : _budgets) {
            budget->queued += _counted;
            budget->handshakes += _handshaking ? 1 : 0;
        }
    }

    /// It has sent a request, or a message over its WebSocket: it no longer only holds a connection open.
    void Speak() {
        if (!std::exchange(_spoken, true)) AddressBudgets::Spoke(_budgets, this);
    }

    /// A network whose parts take turns counts its handshakes by turns, as the wider networks do: the threads of the
    /// handshakes take turns by its parts, and each part is held to its own limits.
    bool MayHandshake() {
        const Millis now = _switchboard.now;
        return std::ranges::all_of(_budgets, [&](AddressBudget* budget) {
            return budget->byParts ||
                   (budget->handshakes < HandshakesHeld * budget->share && budget->handshakeStarts.Left(now));
        });
    }

    void CountHandshake(bool started) {
        _handshaking = started;
        for (AddressBudget* budget : _budgets) {
            budget->handshakes += started ? 1 : -1;
            if (started) budget->handshakeStarts.Spend(1, _switchboard.now);
        }
    }

    /// What a part of a network whose parts take turns has spent of one rate.
    static void NoteHeaviest(Millis& heaviest, TokenBucket& part, Millis now) {
        heaviest = std::max(heaviest, part.FullAt(now));
    }

    void ReadFrames() {
        if (!MayRead()) return Pause();
        _network.async_read_some(asio::buffer(_ownRead), [self = shared_from_this()](Error error, std::size_t size) {
            error ? self->Ended() : self->Received(size);
        });
    }

    /// A read that fills the connection's own buffer goes on in the one that all share, for a few reads and while the
    /// budget lasts. Over TLS, whose reads cannot simply be tried, each read waits.
    void Received(std::size_t size) {
        Spend(size, 0);
        bool filled = size == _ownRead.size();
        if (!Take({_ownRead.data(), size})) return;
        std::vector<char>& shared = _switchboard.sharedRead;
        for (int reads = 1; filled && reads < ReadsInARow && !_network.Encrypted() && MayRead(); ++reads) {
            Error error;
            size = _network.Tcp().read_some(asio::buffer(shared), error);
            if (error == asio::error::would_block) break;
            if (error) return Ended();
            Spend(size, 0);
            filled = size == shared.size();
            if (!Take({shared.data(), size})) return;
        }
        ReadFrames();
    }

    /// False once no more frames are read, or once this connection is dropped for what it holds.
    bool Take(std::span<char> bytes) {
        const bool more = Handle(bytes);
        Spend(_frames->TakeFrameCount() * FrameBytes, 0);
        return Hold() && more;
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
                Speak();
                Spend(0, 1);
                _endpoint->Receive(event->payload);
            } else {
                if (!_writing && _outbox.size() >= PongRoom) Flush();
                // While the client does not take what it is sent, only the latest ping is answered.
                if (_writing || _outbox.size() >= PongRoom)
                    _pong.emplace(event->payload);
                else
                    WebSocketFrames::WritePong(_outbox, event->payload);
                Queued();
            }
        }
        return true;
    }

    /// Not reading is how a connection that sends too much is slowed: TCP then holds the sender back.
    bool MayRead() {
        const Millis now = _switchboard.now;
        if (!_readBytes.Left(now) || !_readMessages.Left(now)) return false;
        for (std::size_t place = 0; place < _budgets.size(); ++place) {
            AddressBudget& budget = *_budgets[place];
            // A light part of a network whose parts take turns is held to its own limits, not the network's.
            AddressBudget* part = budget.byParts ? _budgets[place - 1] : nullptr;
            if ((!part || HeavyPart(part->readBytes, budget.heaviestReadBytes, now)) && !budget.readBytes.Left(now))
                return false;
            if ((!part || HeavyPart(part->readMessages, budget.heaviestReadMessages, now)) &&
                !budget.readMessages.Left(now))
                return false;
        }
        return true;
    }

    void Spend(std::size_t bytes, std::int64_t messages) {
        const Millis now = _switchboard.now;
        _readBytes.Spend(static_cast<std::int64_t>(bytes), now);
        _readMessages.Spend(messages, now);
        for (std::size_t place = 0; place < _budgets.size(); ++place) {
            AddressBudget& budget = *_budgets[place];
            budget.readBytes.Spend(static_cast<std::int64_t>(bytes), now);
            budget.readMessages.Spend(messages, now);
            if (!budget.byParts) continue;
            NoteHeaviest(budget.heaviestReadBytes, _budgets[place - 1]->readBytes, now);
            NoteHeaviest(budget.heaviestReadMessages, _budgets[place - 1]->readMessages, now);
        }
    }

    void Pause() { _switchboard.paused.push_back(shared_from_this()); }

    void Queued() {
        Count();
        if (!std::exchange(_awaitsFlush, true)) _switchboard.unflushed.push_back(shared_from_this());
        if (Backlog() > MaxOutboxBytes) return Abort();
        // Dropping one may be dropping this one, which lets go of its budgets.
        for (const AddressBudget* budget : Budgets(_budgets))
            if (const std::size_t most = MaxAddressOutboxBytes * budget->share; budget->queued > most)
                DropStalest(_switchboard, budget, most);
        if (_switchboard.queued > _switchboard.limits.queuedTotal)
            DropStalest(_switchboard, nullptr, _switchboard.limits.queuedTotal);
    }

    /// What is queued, as the limits count it.
    void Count() {
        const std::size_t backlog = QueuedBytes();
        _switchboard.queued = _switchboard.queued - _counted + backlog;
        for (AddressBudget* budget : _budgets) budget->queued = budget->queued - _counted + backlog;
        _counted = backlog;
    }

    /// Counts what it holds of unfinished input, and keeps all that is held within the ceiling. False when that
    /// dropped this one.
    bool Hold() {
        CountHeld();
        if (_switchboard.heldInput > _switchboard.limits.heldInputTotal) DropLargestHolders(_switchboard);
        return !_aborted;
    }

    void CountHeld() {
        const std::size_t held = HeldInput();
        if (held == _heldCounted) return;
        _switchboard.heldInput = _switchboard.heldInput - _heldCounted + held;
        if (_heldCounted != 0) _switchboard.holders.erase({_heldCounted, this});
        if (held != 0) _switchboard.holders.emplace(held, this);
        _heldCounted = held;
    }

    /// The usual case: the kernel takes everything, and no asynchronous operation is needed.
    void WriteWhatFits() {
        Error ignored;
        if (_outbox.empty()) return;
        const std::size_t size = _network.Tcp().write_some(asio::buffer(_outbox), ignored);
        _outbox.erase(0, size);
        Wrote(size);
    }

    /// Whatever was written may still wait in the kernel, which is asked once it could hold enough to count.
    void Wrote(std::size_t size) {
        _written += size;
        _kernelAtMost += size;
        if (_kernelAtMost >= KernelCountedBytes && !_aborted) CountKernel();
    }

    /// Writes in pieces, so that the progress of a slow reader shows.
    void WriteInFlight() {
        const std::string_view rest = std::string_view(_inFlight).substr(_inFlightDone);
        _network.async_write_some(asio::buffer(rest), [self = shared_from_this()](Error error, std::size_t size) {
            self->_inFlightDone += size;
            self->Wrote(size);
            if (!error && self->_inFlightDone < self->_inFlight.size()) {
                self->Count();
                return self->WriteInFlight();
            }
            self->_inFlight = std::string();
            self->_inFlightDone = 0;
            self->_writing = false;
            self->Count();
            error ? self->Abort() : self->Flush();
        });
    }

    void Drained() {
        _switchboard.backedUp.erase(this);
        _marked = false;
        if (_outbox.capacity() > KeptBufferBytes) _outbox.shrink_to_fit();
        Count();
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

    /// Closing a socket with unread input resets it, which could cost the peer our last messages. What is read until
    /// then costs the budgets as any read does: a client that is refused must not go on sending at no cost.
    void Linger() {
        if (!MayRead()) return Pause();
        _network.Tcp().async_read_some(asio::buffer(_ownRead),
                                       [self = shared_from_this()](Error error, std::size_t size) {
                                           self->Spend(size, 0);
                                           if (!error) self->Linger();
                                       });
    }

    Switchboard& _switchboard;
    ServerStream _network;
    /// What an HTTP request is read into.
    beast::flat_buffer _received;
    std::unique_ptr<Exchange> _exchange;
    /// While a TLS handshake runs on a thread of its own, with the connection's file.
    std::shared_ptr<TlsHandshake> _handshake;
    std::optional<WebSocketFrames> _frames;
    std::shared_ptr<Endpoint> _endpoint;
    Budgets _budgets;
    std::string _addressKey;
    TokenBucket _readBytes;
    TokenBucket _readMessages;
    std::string _outbox;
    /// What is being written, from `_inFlightDone` on, while the outbox gathers what comes next.
    std::string _inFlight;
    std::size_t _inFlightDone = 0;
    /// The answer to the latest ping, kept out of the outbox while the client does not read.
    std::optional<std::string> _pong;
    /// What the kernel holds of the output, as far as the limits count it; and at most what it holds, the last answer
    /// of the kernel with all written since.
    std::size_t _inKernel = 0;
    std::size_t _kernelAtMost = 0;
    /// What `Count` and `CountHeld` last added to the totals.
    std::size_t _counted = 0;
    std::size_t _heldCounted = 0;
    /// All that the kernel has taken, and what it had taken when the connection was last seen to progress.
    std::size_t _written = 0;
    std::size_t _writtenAtMark = 0;
    Millis _markTime{};
    bool _marked = false;
    bool _writing = false;
    bool _awaitsFlush = false;
    bool _closing = false;
    bool _ended = false;
    bool _aborted = false;
    bool _spoken = false;
    bool _handshaking = false;
    std::array<char, OwnReadBytes> _ownRead{};
};

} // namespace

bool Full(const Switchboard& switchboard) {
    return switchboard.connections.size() - switchboard.aborted >= MostConnections();
}

void DropOne(const AddressBudget& budget) {
    (budget.quiet.empty() ? *budget.members.begin() : *budget.quiet.begin())->Abort();
}

bool MakeRoom(Switchboard& switchboard) {
    const AddressBudget* fullest = switchboard.addresses.Fullest();
    if (!fullest) return false;
    DropOne(*fullest);
    return true;
}

void Connection::Start(Switchboard& switchboard, ServerStream::Socket socket, Budgets budgets) {
    Error ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    // What the kernel would hold beyond this stays with the server, where the limits see it.
    socket.set_option(asio::socket_base::send_buffer_size(KernelSendBytes), ignored);
    socket.non_blocking(true, ignored);
    std::make_shared<BeastConnection>(switchboard, std::move(socket), std::move(budgets))->Begin();
}

} // namespace quendari::server
