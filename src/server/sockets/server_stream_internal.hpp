#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <memory>
#include <openssl/ssl.h>
#include <utility>

namespace quendari::server {

/// The server's side of a TCP connection that may be encrypted, after its handshake. Over TLS, OpenSSL reads and
/// writes the socket itself, so that an open connection keeps no buffers beside OpenSSL's, which it lets go of between
/// records: a stream of Asio's would keep 68 KiB of its own for each. Network thread only. Asio dictates the lower-case
/// names.
class ServerStream {
public:
    using executor_type = boost::asio::io_context::executor_type;
    using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, executor_type>;
    using Error = boost::system::error_code;

    explicit ServerStream(Socket socket) : _socket(std::move(socket)) {}

    /// From here on everything passes through TLS, whose handshake is done, and whose handle it takes.
    void Encrypt(SSL* handshaken);
    bool Encrypted() const { return _tls != nullptr; }
    Socket& Tcp() { return _socket; }

    /// Every pending operation then fails.
    void Abort() {
        Error ignored;
        _socket.close(ignored);
    }

    executor_type get_executor() { return _socket.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (!_tls) return _socket.async_read_some(buffers, std::forward<Handler>(handler));
        Run(FirstOf<boost::asio::mutable_buffer>(buffers), std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (!_tls) return _socket.async_write_some(buffers, std::forward<Handler>(handler));
        Run(FirstOf<boost::asio::const_buffer>(buffers), std::forward<Handler>(handler));
    }

private:
    /// What one try of OpenSSL's came to: done, or waiting for the socket.
    struct Outcome {
        Error error;
        std::size_t size = 0;
        bool waits = false;
        boost::asio::socket_base::wait_type waitFor = boost::asio::socket_base::wait_read;
    };

    template <class Buffer, class Buffers>
    static Buffer FirstOf(const Buffers& buffers) {
        for (auto at = boost::asio::buffer_sequence_begin(buffers); at != boost::asio::buffer_sequence_end(buffers);
             ++at)
            if (Buffer buffer(*at); buffer.size() > 0) return buffer;
        return {};
    }

    /// A read, and a write.
    Outcome Try(boost::asio::mutable_buffer buffer);
    Outcome Try(boost::asio::const_buffer buffer);
    /// What either came to, from what OpenSSL returned and how much it did.
    Outcome OutcomeOf(int result, std::size_t done);

    /// A write that has to wait is tried again with the same bytes, as OpenSSL asks. A handler is never called from
    /// within the call that starts it.
    template <class Buffer, class Handler>
    void Run(Buffer buffer, Handler handler) {
        // OpenSSL knows the file only by its number, which a closed socket may have passed on to another connection.
        const Outcome outcome = buffer.size() == 0   ? Outcome{}
                                : !_socket.is_open() ? Outcome{.error = boost::asio::error::bad_descriptor}
                                                     : Try(buffer);
        if (!outcome.waits)
            return boost::asio::post(_socket.get_executor(), [handler = std::move(handler), outcome]() mutable {
                handler(outcome.error, outcome.size);
            });
        _socket.async_wait(outcome.waitFor, [this, buffer, handler = std::move(handler)](Error error) mutable {
            if (error) return handler(error, std::size_t{0});
            Run(buffer, std::move(handler));
        });
    }

    Socket _socket;
    std::unique_ptr<SSL, decltype(&SSL_free)> _tls{nullptr, SSL_free};
};

} // namespace quendari::server
