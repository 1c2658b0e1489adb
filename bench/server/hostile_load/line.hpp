#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>

struct ssl_st;
struct ssl_ctx_st;

namespace quendari::hostile {

/// Where a client connects from: an IPv4 address of 127.0.0.0/8, or an IPv6 address of 2001:db8::/32, which the
/// namespace delivers to its loopback device.
class Address {
public:
    /// 127.x.y.z, from its low 24 bits.
    static Address Loopback(std::uint32_t low24);
    /// 2001:db8:network:subnet::host, so that `network` is a /48 and `subnet` a /64 of it.
    static Address Documentation(std::uint16_t network, std::uint16_t subnet, std::uint16_t host = 1);

    bool IsV6() const { return _storage.ss_family == AF_INET6; }
    const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&_storage); }
    socklen_t Size() const;
    std::string Text() const;

private:
    sockaddr_storage _storage{};
};

/// The server under attack. It listens on every address when some client comes from IPv6.
struct Target {
    int port = 0;
    ssl_ctx_st* tls = nullptr; ///< Speaks TLS when given; the certificate is not checked.
    /// Behind a proxy that does the encrypting: every connection comes from the proxy's address, 127.0.0.9, and names
    /// its client's in X-Forwarded-For.
    bool proxied = false;
};

/// For a client that must never wait long, or that leaves what the server sends waiting in the server.
struct LineBounds {
    std::chrono::milliseconds timeout{10'000}; ///< For the connect and for each read and write.
    int receiveBuffer = 0;                     ///< The kernel's, set before the connect; 0 leaves it to the kernel.
    bool handshakeOnly = false;                ///< Over TLS, sends the ClientHello and goes no further.
};

/// A connection to the server that frames WebSocket messages by hand, over TCP or TLS, from any address. Every wait is
/// bounded by the line's timeout.
class Line {
public:
    using Bounds = LineBounds;

    /// Connects and, over TLS, finishes the handshake unless told not to, or throws. A client behind the target's
    /// proxy connects from the proxy's address.
    Line(const Target& target, const Address& from, Bounds bounds = {});
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    int Descriptor() const { return _descriptor; }
    /// Whether bytes have come that the descriptor no longer shows as readable: TLS has already taken them.
    bool Buffered() const;
    /// False once the connection is broken or the timeout has passed with bytes still to go.
    bool Write(std::string_view bytes);
    /// Sends without waiting, and tells how much went; none once the connection is broken.
    std::optional<std::size_t> WriteReady(std::string_view bytes);
    /// Throws unless the server agrees. `headers` are whole lines, and `along` is sent right after the request.
    void Upgrade(std::string_view path, std::string_view along = {}, std::string_view headers = {});

    /// Waits for more bytes. False once the server has hung up, or when a read outlasts the timeout.
    bool Fill();
    /// Takes at most `most` of the bytes that have come, without waiting; none once the server has hung up.
    std::optional<std::size_t> FillReady(std::size_t most = 1 << 16);
    /// The next message among the bytes that have come, as RawSocket::Take gives it.
    std::optional<std::string> Take();
    /// Waits for the next message; "end" once the server has hung up or the timeout has passed.
    std::string Read();

private:
    Line(const Target& target, const Address& from, Bounds bounds, std::string forwardedFor);

    /// Runs a non-blocking step until it gets somewhere, waiting for the socket as it asks. The step gives what it
    /// moved, 0 for nothing yet, or -1 once the connection is broken.
    template <class Step>
    long Await(Step step, bool reading);
    long ReadStep(std::size_t most);
    long WriteStep(std::string_view bytes);

    int _descriptor;
    ssl_st* _tls = nullptr;
    std::chrono::milliseconds _timeout;
    std::string _received;
    std::string _forwardedFor; ///< The header that a proxy adds, if one is between.
    short _wanted = 0;         ///< What the last step waits for: POLLIN or POLLOUT.
};

} // namespace quendari::hostile
