#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <memory>
#include <utility>

namespace quendari::wire {

/// A TCP stream that may or may not be encrypted. Choosing at run time means that Beast, which is slow to
/// compile, is instantiated once instead of twice. Asio dictates the lower-case names.
class MaybeTlsStream {
public:
    using executor_type = boost::asio::io_context::executor_type;
    using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, executor_type>;
    using TlsStream = boost::asio::ssl::stream<Socket&>;

    explicit MaybeTlsStream(Socket socket) : _socket(std::move(socket)) {}
    MaybeTlsStream(const MaybeTlsStream&) = delete;
    MaybeTlsStream& operator=(const MaybeTlsStream&) = delete;
    ~MaybeTlsStream() = default;

    /// From here on everything passes through the returned stream, whose handshake is the caller's to run.
    TlsStream& Encrypt(boost::asio::ssl::context& context) {
        _tls = std::make_unique<TlsStream>(_socket, context);
        return *_tls;
    }

    bool Encrypted() const { return _tls != nullptr; }
    Socket& Tcp() { return _socket; }

    /// Every pending operation then fails.
    void Abort() {
        boost::system::error_code ignored;
        _socket.close(ignored);
    }

    executor_type get_executor() { return _socket.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (_tls)
            _tls->async_read_some(buffers, std::forward<Handler>(handler));
        else
            _socket.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (_tls)
            _tls->async_write_some(buffers, std::forward<Handler>(handler));
        else
            _socket.async_write_some(buffers, std::forward<Handler>(handler));
    }

private:
    Socket _socket;
    std::unique_ptr<TlsStream> _tls;
};

} // namespace quendari::wire
