#pragma once

#include "net/online/wire/desktop/maybe_tls_stream_internal.hpp"

#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/role.hpp>

namespace quendari::server {

/// Where an `OutboxStream` puts what is written to it.
class Outbox {
public:
    virtual void Append(const char* bytes, std::size_t size) = 0;

protected:
    ~Outbox() = default;
};

/// The layer under a WebSocket. It reads from the network, but its writes only fill an outbox and so never wait or
/// fail. Frames are therefore always whole, a message can be written synchronously while a read is pending, and many
/// messages leave in one system call. Asio and Beast dictate the lower-case names.
class OutboxStream {
public:
    using executor_type = wire::MaybeTlsStream::executor_type;
    using Error = boost::system::error_code;

    OutboxStream(wire::MaybeTlsStream& network, Outbox& outbox) : _network(network), _outbox(outbox) {}

    executor_type get_executor() { return _network.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        _network.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers>
    std::size_t write_some(const Buffers& buffers) {
        std::size_t size = 0;
        const auto end = boost::asio::buffer_sequence_end(buffers);
        for (auto next = boost::asio::buffer_sequence_begin(buffers); next != end; ++next) {
            const boost::asio::const_buffer buffer = *next;
            _outbox.Append(static_cast<const char*>(buffer.data()), buffer.size());
            size += buffer.size();
        }
        return size;
    }

    template <class Buffers>
    std::size_t write_some(const Buffers& buffers, Error& error) {
        error = {};
        return write_some(buffers);
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        Complete(std::forward<Handler>(handler), write_some(buffers));
    }

    /// Never called; Beast only lets a stream write synchronously when it could also read so.
    template <class Buffers>
    std::size_t read_some(const Buffers& buffers);
    template <class Buffers>
    std::size_t read_some(const Buffers& buffers, Error& error);

    /// The owner closes the socket, once the outbox is empty.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type, OutboxStream& stream, Handler&& handler) {
        stream.Complete(std::forward<Handler>(handler));
    }
    friend void beast_close_socket(OutboxStream& stream) { stream._network.Abort(); }

private:
    template <class Handler, class... Results>
    void Complete(Handler&& handler, Results... results) {
        boost::asio::post(get_executor(),
                          boost::beast::bind_front_handler(std::forward<Handler>(handler), Error{}, results...));
    }

    wire::MaybeTlsStream& _network;
    Outbox& _outbox;
};

} // namespace quendari::server
