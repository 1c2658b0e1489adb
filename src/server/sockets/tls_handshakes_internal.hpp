#pragma once

#include "server/origin.hpp"
#include "server/sockets/handshake_turns.hpp"
#include "server/sockets/server_stream_internal.hpp"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace quendari::server {

/// What a TLS handshake hands back to the network thread: the connection's file, and its encryption once the handshake
/// has succeeded. Whatever is still held here is closed and freed with it.
struct Handshaken {
    Handshaken() = default;
    Handshaken(const Handshaken&) = delete;
    Handshaken(Handshaken&& other) noexcept;
    Handshaken& operator=(const Handshaken&) = delete;
    Handshaken& operator=(Handshaken&&) = delete;
    ~Handshaken();

    /// -1 once the file is closed.
    int descriptor = -1;
    boost::asio::ip::tcp protocol = boost::asio::ip::tcp::v6();
    /// Null when the handshake failed.
    SSL* tls = nullptr;
    /// What the handshake read from the client.
    std::size_t bytesRead = 0;
};

/// One handshake. Its file is its own until it hands it back: the network thread touches neither while it runs. It
/// waits for its socket on the thread of the waits, which alone touches the socket, and takes each step that the
/// socket allows on a thread of the steps, when its network's turn comes.
class TlsHandshake : public std::enable_shared_from_this<TlsHandshake> {
public:
    /// Runs on the network thread, once.
    using Done = std::function<void(Handshaken&)>;

    TlsHandshake(boost::asio::io_context& waits, HandshakeTurns& turns, ServerStream::executor_type network,
                 SSL_CTX* context, Handshaken file, Origin origin, Done done);

    /// Hangs up soon, rather than when the handshake ends. May be called from the network thread at any time.
    void Cancel();

private:
    friend class TlsHandshakes;

    enum class Outcome { Succeeded, Failed, WantsRead, WantsWrite };

    /// On the thread of the waits, from its start until it has finished.
    void Ready();
    void Stepped(Outcome outcome);
    void Finish(bool succeeded);
    /// On a thread of the steps.
    void Take(bool late);
    Outcome Step();

    boost::asio::ip::tcp::socket _socket;
    boost::asio::io_context::executor_type _waits;
    HandshakeTurns& _turns;
    ServerStream::executor_type _network;
    SSL_CTX* _context;
    std::unique_ptr<SSL, decltype(&SSL_free)> _tls{nullptr, SSL_free};
    boost::asio::ip::tcp _protocol;
    Origin _origin;
    Done _done;
    std::atomic<bool> _cancelled = false;
    /// While it waits for its socket.
    bool _waiting = false;
};

/// The threads on which TLS handshakes do their key exchanges and signatures, a few milliseconds each, so that the
/// network thread and the relay never wait for them; they take turns by network. Beside them, one thread on which the
/// handshakes wait for their sockets.
class TlsHandshakes {
public:
    TlsHandshakes(SSL_CTX* context, ServerStream::executor_type network, const ServerClock& clock, int threads);
    TlsHandshakes(const TlsHandshakes&) = delete;
    TlsHandshakes& operator=(const TlsHandshakes&) = delete;
    ~TlsHandshakes();

    /// Takes the file of `socket`, which is left closed, and calls `done` on the network thread when the handshake
    /// ends. Null, with the socket closed, when the file cannot be taken.
    std::shared_ptr<TlsHandshake> Start(ServerStream::Socket& socket, TlsHandshake::Done done);

private:
    SSL_CTX* _context;
    ServerStream::executor_type _network;
    boost::asio::io_context _waits;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> _waitsKept;
    HandshakeTurns _turns;
    std::thread _waiter;
    std::vector<std::jthread> _steppers;
};

} // namespace quendari::server
