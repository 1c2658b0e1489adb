#include "server/hostile_load/line.hpp"

#include "base/text.hpp"
#include "support/server/raw_socket.hpp"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace quendari::hostile {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t ProxyAddress = 0x000009;

sockaddr_storage ServerOf(const Address& from, int port) {
    sockaddr_storage server{};
    if (from.IsV6()) {
        auto& six = reinterpret_cast<sockaddr_in6&>(server);
        six.sin6_family = AF_INET6;
        six.sin6_port = htons(static_cast<std::uint16_t>(port));
        six.sin6_addr = in6addr_loopback;
    } else {
        auto& four = reinterpret_cast<sockaddr_in&>(server);
        four = {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(127u << 24 | 1)}, {}};
    }
    return server;
}

int Remaining(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long>(left, 0));
}

} // namespace

Address Address::Loopback(std::uint32_t low24) {
    Address address;
    auto& four = reinterpret_cast<sockaddr_in&>(address._storage);
    four = {AF_INET, 0, {htonl(127u << 24 | (low24 & 0xFFFFFF))}, {}};
    return address;
}

Address Address::Documentation(std::uint16_t network, std::uint16_t subnet, std::uint16_t host) {
    Address address;
    auto& six = reinterpret_cast<sockaddr_in6&>(address._storage);
    six.sin6_family = AF_INET6;
    const std::uint16_t groups[8] = {0x2001, 0x0db8, network, subnet, 0, 0, 0, host};
    for (int group = 0; group < 8; ++group) {
        six.sin6_addr.s6_addr[2 * group] = static_cast<std::uint8_t>(groups[group] >> 8);
        six.sin6_addr.s6_addr[2 * group + 1] = static_cast<std::uint8_t>(groups[group]);
    }
    return address;
}

socklen_t Address::Size() const {
    return IsV6() ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

std::string Address::Text() const {
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = IsV6() ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(Raw())->sin6_addr)
                               : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(Raw())->sin_addr);
    return inet_ntop(_storage.ss_family, bytes, text, sizeof text);
}

Line::Line(const Target& target, const Address& from, Bounds bounds)
    : Line(target, target.proxied ? Address::Loopback(ProxyAddress) : from, bounds,
           target.proxied ? Cat("X-Forwarded-For: ", from.Text(), "\r\n") : std::string()) {}

Line::Line(const Target& target, const Address& from, Bounds bounds, std::string forwardedFor)
    : _descriptor(socket(from.Raw()->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      _timeout(bounds.timeout), _forwardedFor(std::move(forwardedFor)) {
    const int on = 1;
    setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // The namespace routes all of 2001:db8::/32 to its loopback device, but holds none of it as an address.
    if (from.IsV6()) setsockopt(_descriptor, IPPROTO_IPV6, IPV6_FREEBIND, &on, sizeof on);
    // The port is picked at the connect, for the whole pair of addresses: every client behind the proxy comes from one
    // address, and a crowd that hangs up and comes back at once would otherwise run out of ports to bind.
    setsockopt(_descriptor, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    if (bounds.receiveBuffer > 0)
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVBUF, &bounds.receiveBuffer, sizeof bounds.receiveBuffer);
    const sockaddr_storage server = ServerOf(from, target.port);
    const bool begun =
        bind(_descriptor, from.Raw(), from.Size()) == 0 &&
        (connect(_descriptor, reinterpret_cast<const sockaddr*>(&server), from.Size()) == 0 || errno == EINPROGRESS);
    pollfd watched{_descriptor, POLLOUT, 0};
    int failure = 0;
    socklen_t size = sizeof failure;
    if (!begun || poll(&watched, 1, static_cast<int>(_timeout.count())) != 1 ||
        getsockopt(_descriptor, SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure != 0) {
        close(_descriptor);
        throw std::runtime_error(Cat("could not connect to port ", target.port, " from ", from.Text()));
    }
    if (!target.tls) return;
    _tls = SSL_new(target.tls);
    SSL_set_fd(_tls, _descriptor);
    if (bounds.handshakeOnly) {
        SSL_connect(_tls);
        ERR_clear_error();
        return;
    }
    const long shaken = Await(
        [&]() -> long {
            const int result = SSL_connect(_tls);
            if (result == 1) return 1;
            const int error = SSL_get_error(_tls, result);
            _wanted = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
            return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? 0 : -1;
        },
        true);
    if (shaken <= 0) {
        ERR_clear_error();
        SSL_free(_tls);
        close(_descriptor);
        throw std::runtime_error(Cat("no TLS handshake from ", from.Text()));
    }
}

Line::~Line() {
    if (_tls) SSL_free(_tls);
    close(_descriptor);
}

bool Line::Buffered() const {
    return _tls && SSL_pending(_tls) > 0;
}

template <class Step>
long Line::Await(Step step, bool reading) {
    const Clock::time_point deadline = Clock::now() + _timeout;
    for (;;) {
        _wanted = reading ? POLLIN : POLLOUT;
        const long moved = step();
        if (moved != 0) return moved;
        pollfd watched{_descriptor, _wanted, 0};
        if (poll(&watched, 1, Remaining(deadline)) == 0) return 0;
    }
}

long Line::ReadStep(std::size_t most) {
    char bytes[16384];
    const std::size_t wanted = std::min(most, sizeof bytes);
    long count = 0;
    if (_tls) {
        const int result = SSL_read(_tls, bytes, static_cast<int>(wanted));
        const int error = result > 0 ? SSL_ERROR_NONE : SSL_get_error(_tls, result);
        if (error == SSL_ERROR_WANT_WRITE) _wanted = POLLOUT;
        count = result > 0 ? result : error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? 0 : -1;
        if (count < 0) ERR_clear_error();
    } else {
        count = recv(_descriptor, bytes, wanted, 0);
        if (count == 0)
            count = -1;
        else if (count < 0)
            count = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
    }
    if (count > 0) _received.append(bytes, static_cast<std::size_t>(count));
    return count;
}

long Line::WriteStep(std::string_view bytes) {
    if (bytes.empty()) return 0;
    if (_tls) {
        const int result =
            SSL_write(_tls, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20)));
        const int error = result > 0 ? SSL_ERROR_NONE : SSL_get_error(_tls, result);
        if (error == SSL_ERROR_WANT_READ) _wanted = POLLIN;
        if (result > 0) return result;
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) return 0;
        ERR_clear_error();
        return -1;
    }
    const long count = send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0) return count;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
}

bool Line::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const long sent = Await([&] { return WriteStep(bytes); }, false);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<std::size_t> Line::WriteReady(std::string_view bytes) {
    const long sent = WriteStep(bytes);
    if (sent < 0) return std::nullopt;
    return static_cast<std::size_t>(sent);
}

void Line::Upgrade(std::string_view path, std::string_view along, std::string_view headers) {
    Write(Cat("GET ", path, " HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n", _forwardedFor,
              headers, "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n", along));
    while (!Contains(_received, "\r\n\r\n") && Fill()) {
    }
    // The answer that RFC 6455 gives for its sample key.
    if (!_received.starts_with("HTTP/1.1 101") ||
        !Contains(_received, "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="))
        throw std::runtime_error("no upgrade: " + _received.substr(0, _received.find("\r\n")));
    _received.erase(0, _received.find("\r\n\r\n") + 4);
}

bool Line::Fill() {
    return Await([&] { return ReadStep(1 << 16); }, true) > 0;
}

std::optional<std::size_t> Line::FillReady(std::size_t most) {
    const long count = ReadStep(most);
    if (count < 0) return std::nullopt;
    return static_cast<std::size_t>(count);
}

std::optional<std::string> Line::Take() {
    return RawSocket::TakeFrom(_received);
}

std::string Line::Read() {
    do {
        if (std::optional<std::string> message = Take()) return std::move(*message);
    } while (Fill());
    return "end";
}

} // namespace quendari::hostile
