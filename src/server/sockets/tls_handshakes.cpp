#include "server/sockets/tls_handshakes_internal.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <openssl/err.h>
#include <unistd.h>

namespace quendari::server {

namespace asio = boost::asio;
using Error = boost::system::error_code;

Handshaken::Handshaken(Handshaken&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), protocol(other.protocol), tls(std::exchange(other.tls, nullptr)),
      bytesRead(other.bytesRead) {}

Handshaken::~Handshaken() {
    if (descriptor >= 0) close(descriptor);
    SSL_free(tls);
}

TlsHandshake::TlsHandshake(asio::io_context& own, ServerStream::executor_type network, SSL_CTX* context,
                           Handshaken file, Done done)
    : _socket(own, file.protocol, std::exchange(file.descriptor, -1)), _own(own.get_executor()),
      _network(std::move(network)), _context(context), _protocol(file.protocol), _done(std::move(done)) {}

void TlsHandshake::Cancel() {
    asio::post(_own, [self = shared_from_this()] {
        if (self->_finished) return;
        Error ignored;
        self->_socket.set_option(asio::socket_base::linger(true, 0), ignored);
        self->_socket.close(ignored);
    });
}

void TlsHandshake::Step() {
    if (!_tls) {
        _tls.reset(SSL_new(_context));
        // OpenSSL reads the socket itself. Whatever it reads beyond the client's last handshake message stays in its
        // buffer, and so with the handle that the network thread's stream takes over.
        if (!_tls || SSL_set_fd(_tls.get(), _socket.native_handle()) != 1) return Finish(false);
        SSL_set_accept_state(_tls.get());
        // A handshake that stalls then holds no buffer of records.
        SSL_set_mode(_tls.get(), SSL_MODE_RELEASE_BUFFERS);
    }
    ERR_clear_error();
    const int result = SSL_do_handshake(_tls.get());
    if (result == 1) return Finish(true);
    const int reason = SSL_get_error(_tls.get(), result);
    if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) return Finish(false);
    _socket.async_wait(reason == SSL_ERROR_WANT_READ ? asio::socket_base::wait_read : asio::socket_base::wait_write,
                       [self = shared_from_this()](Error error) { error ? self->Finish(false) : self->Step(); });
}

void TlsHandshake::Finish(bool succeeded) {
    _finished = true;
    ERR_clear_error();
    Handshaken result;
    result.protocol = _protocol;
    if (_tls) result.bytesRead = BIO_number_read(SSL_get_rbio(_tls.get()));
    Error ignored;
    if (succeeded) {
        result.descriptor = _socket.release(ignored);
        result.tls = _tls.release();
    } else {
        _socket.set_option(asio::socket_base::linger(true, 0), ignored);
        _socket.close(ignored);
    }
    asio::post(_network, [done = std::move(_done), result = std::move(result)]() mutable { done(result); });
}

struct TlsHandshakes::Thread {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(io);
    std::thread thread{[this] { io.run(); }};
};

TlsHandshakes::TlsHandshakes(SSL_CTX* context, ServerStream::executor_type network, int threads)
    : _context(context), _network(std::move(network)) {
    for (int thread = 0; thread < threads; ++thread) _threads.push_back(std::make_unique<Thread>());
}

TlsHandshakes::~TlsHandshakes() {
    for (const auto& thread : _threads) {
        thread->busy.reset();
        thread->io.stop();
        thread->thread.join();
    }
}

std::shared_ptr<TlsHandshake> TlsHandshakes::Start(ServerStream::Socket& socket, TlsHandshake::Done done) {
    Error error;
    Handshaken file;
    file.protocol = socket.local_endpoint(error).protocol();
    if (!error) file.descriptor = socket.release(error);
    if (error) {
        socket.close(error);
        return nullptr;
    }
    Thread& thread = *_threads[_next++ % _threads.size()];
    auto handshake = std::make_shared<TlsHandshake>(thread.io, _network, _context, std::move(file), std::move(done));
    asio::post(thread.io, [handshake] { handshake->Step(); });
    return handshake;
}

} // namespace quendari::server
