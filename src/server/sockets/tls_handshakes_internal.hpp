#pragma once

#include "server/sockets/server_stream_internal.hpp"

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

/// One handshake, on a thread of the handshakes. Its file is its own until it hands it back: the network thread touches
/// neither while it runs.
class TlsHandshake : public std::enable_shared_from_this<TlsHandshake> {
public:
    /// Runs on the network thread, once.
    using Done = std::function<void(Handshaken&)>;

    TlsHandshake(boost::asio::io_context& own, ServerStream::executor_type network, SSL_CTX* context, Handshaken file,
                 Done done);

    /// Hangs up at once, rather than when the handshake ends. May be called from the network thread at any time.
    void Cancel();

private:
    friend class TlsHandshakes;

    /// On its own thread, from its start until it has finished.
    void Step();
    void Finish(bool succeeded);

    boost::asio::ip::tcp::socket _socket;
    boost::asio::io_context::executor_type _own;
    ServerStream::executor_type _network;
    SSL_CTX* _context;
    std::unique_ptr<SSL, decltype(&SSL_free)> _tls{nullptr, SSL_free};
    boost::asio::ip::tcp _protocol;
    Done _done;
    bool _finished = false;
};

/// The threads on which TLS handshakes do their key exchanges and signatures, a few milliseconds each, so that the
/// network thread and the relay never wait for them. Each handshake stays on one thread, which alone touches it.
class TlsHandshakes {
public:
    TlsHandshakes(SSL_CTX* context, ServerStream::executor_type network, int threads);
    TlsHandshakes(const TlsHandshakes&) = delete;
    TlsHandshakes& operator=(const TlsHandshakes&) = delete;
    ~TlsHandshakes();

    /// Takes the file of `socket`, which is left closed, and calls `done` on the network thread when the handshake
    /// ends. Null, with the socket closed, when the file cannot be taken.
    std::shared_ptr<TlsHandshake> Start(ServerStream::Socket& socket, TlsHandshake::Done done);

private:
    struct Thread;

    SSL_CTX* _context;
    ServerStream::executor_type _network;
    std::vector<std::unique_ptr<Thread>> _threads;
    std::size_t _next = 0;
};

} // namespace quendari::server
