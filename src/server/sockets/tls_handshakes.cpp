/*
 * Runs the server's TLS handshakes away from the network thread. Start takes the descriptor out of
 * the caller's socket. The handshake then goes round: Ready queues for a turn, Take and Step run
 * on a stepping thread, and Stepped, back on the waiting thread, waits for the socket and leads to
 * Ready again. Finish ends the round and posts the result to the network thread. The queued
 * callbacks hold shared pointers, which keep a handshake alive while something is still due to
 * happen to it.
 */
#include "server/sockets/tls_handshakes_internal.hpp"

#include <boost/asio/post.hpp>
#include <openssl/err.h>
#include <unistd.h>

namespace quendari::server {

namespace asio = boost::asio;
using Error = boost::system::error_code;

// The source is left with -1 and null, so that only one of the two closes the file and frees the
// handle.
Handshaken::Handshaken(Handshaken&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), protocol(other.protocol), tls(std::exchange(other.tls, nullptr)),
      bytesRead(other.bytesRead) {}

Handshaken::~Handshaken() {
    if (descriptor >= 0) close(descriptor);
    SSL_free(tls);
}

TlsHandshake::TlsHandshake(asio::io_context& waits, HandshakeTurns& turns, ServerStream::executor_type network,
                           SSL_CTX* context, Handshaken file, Origin origin, Done done)
    : _socket(waits, file.protocol, std::exchange(file.descriptor, -1)), _waits(waits.get_executor()), _turns(turns),
      _network(std::move(network)), _context(context), _protocol(file.protocol), _origin(std::move(origin)),
      _done(std::move(done)) {}

void TlsHandshake::Cancel() {
    _cancelled = true;
    // A step under way, or one waiting for its turn, sees the flag when it ends.
    asio::post(_waits, [self = shared_from_this()] {
        Error ignored;
        // The wait then ends with an error, and its handler finishes the handshake.
        if (self->_waiting) self->_socket.cancel(ignored);
    });
}

void TlsHandshake::Ready() {
    if (_cancelled) return Finish(false);
    _turns.Push(_origin, [self = shared_from_this()](bool late) { self->Take(late); });
}

void TlsHandshake::Take(bool late) {
    // A turn that comes late, or after Cancel, costs no key exchange.
    const Outcome outcome = late || _cancelled ? Outcome::Failed : Step();
    asio::post(_waits, [self = shared_from_this(), outcome] { self->Stepped(outcome); });
}

TlsHandshake::Outcome TlsHandshake::Step() {
    // Made at the first step, so a handshake that fails before its turn never allocates a handle.
    if (!_tls) {
        _tls.reset(SSL_new(_context));
        // OpenSSL reads the socket itself. Whatever it reads beyond the client's last handshake message stays in its
        // buffer, and so with the handle that the network thread's stream takes over.
        if (!_tls || SSL_set_fd(_tls.get(), _socket.native_handle()) != 1) return Outcome::Failed;
        SSL_set_accept_state(_tls.get());
        // A handshake that stalls then holds no buffer of records.
        SSL_set_mode(_tls.get(), SSL_MODE_RELEASE_BUFFERS);
    }
    ERR_clear_error();
    const int result = SSL_do_handshake(_tls.get());
    // SSL_get_error consults the error queue, so it has to come before the queue is cleared.
    const int reason = result == 1 ? SSL_ERROR_NONE : SSL_get_error(_tls.get(), result);
    // The errors are this thread's, and the handshake's next step may be another's.
    ERR_clear_error();
    switch (reason) {
    case SSL_ERROR_NONE: return Outcome::Succeeded;
    case SSL_ERROR_WANT_READ: return Outcome::WantsRead;
    case SSL_ERROR_WANT_WRITE: return Outcome::WantsWrite;
    default: return Outcome::Failed;
    }
}

void TlsHandshake::Stepped(Outcome outcome) {
    if (_cancelled || outcome == Outcome::Failed) return Finish(false);
    if (outcome == Outcome::Succeeded) return Finish(true);
    _waiting = true;
    _socket.async_wait(outcome == Outcome::WantsRead ? asio::socket_base::wait_read : asio::socket_base::wait_write,
                       [self = shared_from_this()](Error error) {
                           self->_waiting = false;
                           error ? self->Finish(false) : self->Ready();
                       });
}

void TlsHandshake::Finish(bool succeeded) {
    Handshaken result;
    result.protocol = _protocol;
    // Has to be read before the handle is released below. It stays 0 if no handle was ever made.
    if (_tls) result.bytesRead = BIO_number_read(SSL_get_rbio(_tls.get()));
    Error ignored;
    if (succeeded) {
        result.descriptor = _socket.release(ignored);
        result.tls = _tls.release();
    } else {
        // With a linger of zero, the close drops unsent data and resets the connection.
        _socket.set_option(asio::socket_base::linger(true, 0), ignored);
        _socket.close(ignored);
    }
    // Whatever `done` leaves in the result is closed and freed with this callback.
    asio::post(_network, [done = std::move(_done), result = std::move(result)]() mutable { done(result); });
}

// The work guard keeps `run` from returning while no handshake is waiting.
TlsHandshakes::TlsHandshakes(SSL_CTX* context, ServerStream::executor_type network, const ServerClock& clock,
                             int threads)
    : _context(context), _network(std::move(network)), _waitsKept(asio::make_work_guard(_waits)),
      _turns(clock, threads), _waiter([this] { _waits.run(); }) {
    for (int thread = 0; thread < threads; ++thread)
        _steppers.emplace_back([this](const std::stop_token& stop) { _turns.Serve(stop); });
}

TlsHandshakes::~TlsHandshakes() {
    // The steppers go first, because they post to `_waits` and use `_turns`. Clearing the vector
    // asks each thread to stop and joins it. Only then may the waiter end; a handshake still
    // unfinished at that point gets no call of `done`.
    _steppers.clear();
    _waitsKept.reset();
    _waits.stop();
    _waiter.join();
}

std::shared_ptr<TlsHandshake> TlsHandshakes::Start(ServerStream::Socket& socket, TlsHandshake::Done done) {
    Error error;
    Handshaken file;
    file.protocol = socket.local_endpoint(error).protocol();
    // Behind a proxy, this is the proxy's: the client's own address comes only with its request.
    Origin origin;
    // From here each call is made only if those before it succeeded. A client that has already
    // gone can make remote_endpoint fail.
    if (!error) origin = OriginOf(socket.remote_endpoint(error).address().to_string());
    if (!error) file.descriptor = socket.release(error);
    if (error) {
        socket.close(error);
        return nullptr;
    }
    auto handshake = std::make_shared<TlsHandshake>(_waits, _turns, _network, _context, std::move(file),
                                                    std::move(origin), std::move(done));
    asio::post(_waits, [handshake] { handshake->Ready(); });
    return handshake;
}

} // namespace quendari::server
