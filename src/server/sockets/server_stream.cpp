/*
 * Moves a connection's bytes through OpenSSL, working directly on the socket's descriptor, once
 * the handshake is done. Each try transfers bytes, fails, or names the readiness to wait for
 * before the same buffer is tried again.
 */
#include "server/sockets/server_stream_internal.hpp"

#include <openssl/err.h>

namespace quendari::server {

void ServerStream::Encrypt(SSL* handshaken) {
    _tls.reset(handshaken);
    SSL_set_fd(handshaken, _socket.native_handle());
    // A relay's small records then take one read of the socket each, rather than two.
    SSL_set_read_ahead(handshaken, 1);
    SSL_set_mode(handshaken,
                 SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
}

ServerStream::Outcome ServerStream::Try(boost::asio::mutable_buffer buffer) {
    // SSL_get_error also looks at this thread's error queue, so an error left there by another
    // connection would turn a mere wait into a failure.
    ERR_clear_error();
    std::size_t done = 0;
    const int result = SSL_read_ex(_tls.get(), buffer.data(), buffer.size(), &done);
    return OutcomeOf(result, done);
}

ServerStream::Outcome ServerStream::Try(boost::asio::const_buffer buffer) {
    ERR_clear_error();
    std::size_t done = 0;
    const int result = SSL_write_ex(_tls.get(), buffer.data(), buffer.size(), &done);
    return OutcomeOf(result, done);
}

ServerStream::Outcome ServerStream::OutcomeOf(int result, std::size_t done) {
    if (result == 1) return {.size = done};
    switch (SSL_get_error(_tls.get(), result)) {
    case SSL_ERROR_WANT_READ: return {.waits = true, .waitFor = boost::asio::socket_base::wait_read};
    case SSL_ERROR_WANT_WRITE: return {.waits = true, .waitFor = boost::asio::socket_base::wait_write};
    // The peer has ended its TLS stream in due form, which counts as an end of file rather than a
    // reset.
    case SSL_ERROR_ZERO_RETURN: return {.error = boost::asio::error::eof};
    default: ERR_clear_error(); return {.error = boost::asio::error::connection_reset};
    }
}

} // namespace quendari::server
