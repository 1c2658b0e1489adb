#include "server/sockets/listener.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "server/origin.hpp"
#include "server/server.hpp"
#include "server/sockets/connection_internal.hpp"
#include "server/sockets/tls_handshakes_internal.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fcntl.h>
#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace quendari::server {
namespace {

namespace asio = boost::asio;
using Error = boost::system::error_code;
using asio::ip::tcp;

/// How many handlers may run before the outboxes are flushed: enough to gather a burst, too few to delay anyone.
constexpr int HandlersPerFlush = 256;
/// Waking up costs about as much as relaying a packet, so a round that found several handlers lets a little more gather
/// before the next: at 10,000 packets a second that is a few for each wake-up. A quiet round gains nothing from
/// waiting, and a longer wait would show in the latency: 2 ms put its 99th percentile above that of a relay that never
/// waits.
constexpr std::chrono::microseconds ShortestRound{300};
constexpr int BusyRound = 4;
constexpr Millis StopTime = std::chrono::seconds(2);
/// Each does a few hundred handshakes a second.
constexpr int HandshakeThreads = 2;
/// How often a host hears how many connections the limits refused, and how often the budgets of addresses that hold
/// no connection are forgotten.
constexpr Millis ReportInterval = std::chrono::minutes(1);
constexpr Millis ForgetInterval = std::chrono::seconds(10);
/// Memory is given back once this share of the connections that the server held have gone.
constexpr std::size_t TrimmedShare = 4;

int OpenSpare() {
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

std::optional<asio::ssl::context> TlsContext(const ListenOptions& options) {
    if (options.tlsCertificate.empty()) return std::nullopt;
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX* native = context.native_handle();
    SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
    // A renegotiation would be a handshake that no limit counts.
    SSL_CTX_set_options(native, SSL_OP_NO_RENEGOTIATION);
    context.use_certificate_chain_file(options.tlsCertificate);
    context.use_private_key_file(options.tlsKey, asio::ssl::context::pem);
    return context;
}

} // namespace

class Listener::Loop {
public:
    explicit Loop(const ListenOptions& options)
        : _tls(TlsContext(options)), _behindProxy(options.behindProxy), _limits(options.limits),
          _acceptor(_io, {asio::ip::make_address(options.address), options.port}) {
        _acceptor.native_non_blocking(true);
        if (_tls) _handshakes.emplace(_tls->native_handle(), _io.get_executor(), _clock, HandshakeThreads);
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop() {
        if (_spare >= 0) close(_spare);
    }

    std::uint16_t Port() const { return _acceptor.local_endpoint().port(); }
    void Post(std::function<void()> work) { asio::post(_io, std::move(work)); }

    void Run(Server& server, const StaticSite& site) {
        _switchboard.emplace(
            Switchboard{server, site, _handshakes ? &*_handshakes : nullptr, _behindProxy, _limits, _clock.Steady()});
        _lastReport = _lastForget = _switchboard->now;
        _signals.async_wait([this](Error, int) { Stop(); });
        Tick();
        while (_acceptor.is_open() || !_switchboard->connections.empty()) {
            _io.run_one();
            const auto woke = std::chrono::steady_clock::now();
            int handlers = 1;
            while (handlers < HandlersPerFlush && _io.poll_one() > 0) ++handlers;
            FlushOutboxes();
            if (handlers >= BusyRound && handlers < HandlersPerFlush)
                std::this_thread::sleep_until(woke + ShortestRound);
        }
    }

private:
    void Accept() {
        _accepting = true;
        _acceptor.async_accept(_io.get_executor(), [this](Error error, ServerStream::Socket socket) {
            _accepting = false;
            if (!_acceptor.is_open()) return;
            if (error) return Shed();
            Admit(std::move(socket));
            Accept();
        });
    }

    /// A connection over the limits is closed at once, before it has cost anything, and leaves no budget behind.
    /// Making room only closes connections, so it leaves room where there was.
    void Admit(ServerStream::Socket socket) {
        Switchboard& switchboard = *_switchboard;
        const auto roomInAll = [&] { return !Full(switchboard) || MakeRoom(switchboard); };
        if (switchboard.behindProxy) {
            if (!roomInAll()) return Refuse();
            return Connection::Start(switchboard, std::move(socket), Budgets());
        }
        Error error;
        const auto peer = socket.remote_endpoint(error);
        if (error) return;
        std::optional<Budgets> budgets =
            switchboard.addresses.RoomAt(OriginOf(peer.address().to_string()), switchboard.now, roomInAll, DropOne);
        if (!budgets) return Refuse();
        Connection::Start(switchboard, std::move(socket), std::move(*budgets));
    }

    void Refuse() { ++_switchboard->refused; }

    /// Out of file descriptors, most likely. The spare one makes room to take the waiting connection and close it, so
    /// that the loop neither spins on it nor leaves it to time out. Without a spare, the next tick tries again.
    void Shed() {
        if (_spare < 0) return;
        close(_spare);
        const int taken = accept4(_acceptor.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
        if (taken >= 0) close(taken);
        _spare = OpenSpare();
        Refuse();
        if (taken >= 0) Accept();
    }

    void Tick() {
        Switchboard& switchboard = *_switchboard;
        const Millis now = switchboard.now = _clock.Steady();
        switchboard.server.Tick();
        const bool stopping = _stopDeadline != Millis::max();
        for (Connection* connection : stopping ? switchboard.connections : switchboard.watched)
            if (now >= std::min(connection->Deadline(), _stopDeadline)) connection->Abort();
        for (const auto& connection : std::exchange(switchboard.paused, {})) connection->Resume();
        for (Connection* connection : std::vector(switchboard.backedUp.begin(), switchboard.backedUp.end()))
            connection->CheckProgress();
        for (Connection* connection : std::vector(switchboard.inKernel.begin(), switchboard.inKernel.end()))
            connection->CountKernel();
        if (now - _lastForget >= ForgetInterval) {
            _lastForget = now;
            switchboard.addresses.Forget();
            GiveBackMemory();
        }
        if (now - _lastReport >= ReportInterval) Report();
        if (_spare < 0) _spare = OpenSpare();
        if (!_accepting && _acceptor.is_open()) Accept();
        _timer.expires_after(Server::TickInterval);
        _timer.async_wait([this](Error) { Tick(); });
    }

    /// What many connections took stays with the allocator, in pieces among what is still used, unless it is asked to
    /// return the free pages to the system. That takes about 15 ms for each 100 MB of heap, so it is asked only once a
    /// good part of the connections have gone.
    void GiveBackMemory() {
        const std::size_t held = _switchboard->connections.size();
        _mostHeld = std::max(_mostHeld, held);
        if (held > _mostHeld - _mostHeld / TrimmedShare) return;
        malloc_trim(0);
        _mostHeld = held;
    }

    void Report() {
        _lastReport = _switchboard->now;
        if (const std::size_t refused = std::exchange(_switchboard->refused, 0))
            Log::Warning(Cat("server: refused ", refused, " connections in the last minute, over the limits of ",
                             MostConnections(), " in all and ", PerAddress(_limits), " for each address"));
        if (const std::size_t unread = std::exchange(_switchboard->unreadableHops, 0))
            Log::Warning(Cat("server: refused ", unread, " requests in the last minute whose X-Forwarded-For named no ",
                             "address that could be read; the proxy must append the client's address"));
    }

    /// Letting go of a connection can end its endpoint, which may write to others.
    void FlushOutboxes() {
        while (!_switchboard->unflushed.empty()) {
            std::swap(_flushing, _switchboard->unflushed);
            for (const auto& connection : _flushing) connection->Flush();
            _flushing.clear();
        }
    }

    void Stop() {
        _acceptor.close();
        _stopDeadline = _clock.Steady() + StopTime;
        for (Connection* connection : _switchboard->connections) connection->Finish();
    }

    SystemClock _clock;
    std::optional<asio::ssl::context> _tls;
    const bool _behindProxy;
    const ConnectionLimits _limits;
    std::optional<Switchboard> _switchboard;
    // Workers only post; the sockets are touched by this thread alone and need no locks.
    asio::io_context _io{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    tcp::acceptor _acceptor;
    asio::signal_set _signals{_io, SIGTERM, SIGINT};
    asio::steady_timer _timer{_io};
    /// Its threads post to the loop, and end before it does.
    std::optional<TlsHandshakes> _handshakes;
    std::vector<std::shared_ptr<Connection>> _flushing;
    Millis _stopDeadline = Millis::max();
    Millis _lastReport{}, _lastForget{};
    /// The most connections held since memory was last given back.
    std::size_t _mostHeld = 0;
    /// Kept free for `Shed`.
    int _spare = OpenSpare();
    bool _accepting = false;
};

Listener::Listener(const ListenOptions& options) : _loop(std::make_unique<Loop>(options)) {}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
    return _loop->Port();
}

void Listener::Post(std::function<void()> work) {
    _loop->Post(std::move(work));
}

void Listener::Run(Server& server, const StaticSite& site) {
    _loop->Run(server, site);
}

} // namespace quendari::server
