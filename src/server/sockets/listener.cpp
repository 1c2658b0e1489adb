#include "server/sockets/listener.hpp"

#include "base/log.hpp"
#include "server/server.hpp"
#include "server/sockets/connection_internal.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <thread>

namespace quendari::server {
namespace {

namespace asio = boost::asio;
using Error = boost::system::error_code;
using asio::ip::tcp;

/// How many handlers may run before the outboxes are flushed: enough to gather a burst, too few to delay anyone.
constexpr int HandlersPerFlush = 256;
/// Waking up costs about as much as relaying a packet, so a busy server lets two milliseconds' worth gather: at 10,000
/// packets a second that is a wake-up for every 20, and what it adds to the latency is small beside the 20 ms allowed.
constexpr Millis ShortestRound{2};
constexpr Millis StopTime = std::chrono::seconds(2);

std::optional<asio::ssl::context> TlsContext(const ListenOptions& options) {
    if (options.tlsCertificate.empty()) return std::nullopt;
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.use_certificate_chain_file(options.tlsCertificate);
    context.use_private_key_file(options.tlsKey, asio::ssl::context::pem);
    return context;
}

} // namespace

class Listener::Loop {
public:
    explicit Loop(const ListenOptions& options)
        : _tls(TlsContext(options)), _behindProxy(options.behindProxy),
          _acceptor(_io, {asio::ip::make_address(options.address), options.port}) {}

    std::uint16_t Port() const { return _acceptor.local_endpoint().port(); }
    void Post(std::function<void()> work) { asio::post(_io, std::move(work)); }

    void Run(Server& server, const StaticSite& site) {
        _switchboard.emplace(Switchboard{server, site, _tls ? &*_tls : nullptr, _behindProxy, _clock.Steady()});
        _signals.async_wait([this](Error, int) { Stop(); });
        Tick();
        while (_acceptor.is_open() || !_switchboard->connections.empty()) {
            _io.run_one();
            const auto woke = std::chrono::steady_clock::now();
            int handlers = 1;
            while (handlers < HandlersPerFlush && _io.poll_one() > 0) ++handlers;
            FlushOutboxes();
            if (handlers < HandlersPerFlush) std::this_thread::sleep_until(woke + ShortestRound);
        }
    }

private:
    void Accept() {
        _accepting = true;
        _acceptor.async_accept(_io.get_executor(), [this](Error error, wire::MaybeTlsStream::Socket socket) {
            _accepting = false;
            if (!_acceptor.is_open()) return;
            // Out of file descriptors, most likely. Trying again at once would spin, so the next tick does.
            if (error) return Log::Warning("server: could not accept a connection: " + error.message());
            Connection::Start(*_switchboard, std::move(socket));
            Accept();
        });
    }

    void Tick() {
        const Millis now = _switchboard->now = _clock.Steady();
        _switchboard->server.Tick();
        const bool stopping = _stopDeadline != Millis::max();
        for (Connection* connection : stopping ? _switchboard->connections : _switchboard->watched)
            if (now >= std::min(connection->Deadline(), _stopDeadline)) connection->Abort();
        if (!_accepting && _acceptor.is_open()) Accept();
        _timer.expires_after(Server::TickInterval);
        _timer.async_wait([this](Error) { Tick(); });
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
    std::optional<Switchboard> _switchboard;
    // Workers only post; the sockets are touched by this thread alone and need no locks.
    asio::io_context _io{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    tcp::acceptor _acceptor;
    asio::signal_set _signals{_io, SIGTERM, SIGINT};
    asio::steady_timer _timer{_io};
    std::vector<std::shared_ptr<Connection>> _flushing;
    Millis _stopDeadline = Millis::max();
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
