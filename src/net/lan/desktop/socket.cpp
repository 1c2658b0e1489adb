/*
 * Wraps IPv4 sockets that never block, so waiting is left to the caller. Failures while opening,
 * binding or listening throw `std::system_error`, whereas reads and writes report theirs in the
 * result. Addresses and ports are in host byte order everywhere outside `Endpoint`, which converts
 * them.
 */
#include "net/lan/desktop/socket.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <system_error>

namespace quendari {
namespace {

constexpr int SocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
// The system cuts a longer datagram to this size and discards the rest.
constexpr std::size_t LongestDatagram = 2048;
/// 10.255.255.255. Nothing is ever sent there.
constexpr Ipv4 SomewhereElse = 0x0AFFFFFF;

/// An address and port in the form that the system calls take and fill in.
struct Endpoint {
    explicit Endpoint(Ipv4 address = INADDR_ANY, int port = 0) {
        raw.sin_family = AF_INET;
        raw.sin_addr.s_addr = htonl(address);
        raw.sin_port = htons(static_cast<std::uint16_t>(port));
    }

    sockaddr* Pointer() { return reinterpret_cast<sockaddr*>(&raw); }
    Ipv4 Address() const { return ntohl(raw.sin_addr.s_addr); }

    sockaddr_in raw{};
    socklen_t size = sizeof(sockaddr_in);
};

Endpoint LocalEndpoint(int handle) {
    Endpoint local;
    // If this fails, the endpoint keeps its zeros, and the port reads as 0.
    getsockname(handle, local.Pointer(), &local.size);
    return local;
}

Ipv4 AddressOf(const sockaddr* address) {
    // An interface without a netmask gives 0, which stands for an unknown mask.
    return address ? ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) : 0;
}

// Reads `errno`, so no other system call may come between the one being checked and this.
void Check(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

// Zero bytes means "try again later", and an empty result means the end. So 5 received gives 5, a
// would-block error gives 0, and a receive of 0, which is how TCP reports that the other end has
// finished, gives nothing.
Socket::Transfer Transferred(ssize_t result) {
    if (result > 0) return static_cast<std::size_t>(result);
    if (result < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    return {};
}

} // namespace

Socket::~Socket() {
    if (_handle >= 0) close(_handle);
}

Socket Socket::Open(int type) {
    Socket opened(socket(AF_INET, type | SocketFlags, 0));
    Check(static_cast<bool>(opened), "socket");
    return opened;
}

// A refusal is ignored, and the socket then works with the option off.
void Socket::SwitchOn(int level, int option) const {
    const int on = 1;
    setsockopt(_handle, level, option, &on, sizeof on);
}

void Socket::Bind(int port) const {
    // Must precede `bind`. It lets a host open its port again while connections of an earlier game
    // still linger in the system.
    SwitchOn(SOL_SOCKET, SO_REUSEADDR);
    Endpoint local(INADDR_ANY, port);
    Check(bind(_handle, local.Pointer(), local.size) == 0, "bind");
}

Socket Socket::Listen(int port) {
    Socket listener = Open(SOCK_STREAM);
    listener.Bind(port);
    Check(listen(listener._handle, SOMAXCONN) == 0, "listen");
    return listener;
}

Socket Socket::Connect(Ipv4 address, int port) {
    Socket client = Open(SOCK_STREAM);
    client.SwitchOn(IPPROTO_TCP, TCP_NODELAY);
    Endpoint host(address, port);
    // A non-blocking connect usually returns at once with `EINPROGRESS`. The outcome is known when
    // the socket becomes writable, and `ThrowIfFailed` fetches it.
    Check(connect(client._handle, host.Pointer(), host.size) == 0 || errno == EINPROGRESS, "connect");
    return client;
}

Socket Socket::Broadcaster() {
    Socket sender = Open(SOCK_DGRAM);
    // Without this option the system refuses to send to a broadcast address.
    sender.SwitchOn(SOL_SOCKET, SO_BROADCAST);
    return sender;
}

Socket Socket::Receiver(int port) {
    Socket receiver = Open(SOCK_DGRAM);
    receiver.Bind(port);
    return receiver;
}

std::vector<InterfaceAddress> Socket::Interfaces() {
    ifaddrs* first = nullptr;
    // The list is freed on every way out; after a failure the pointer is null and nothing is
    // freed.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(getifaddrs(&first) == 0 ? first : nullptr, freeifaddrs);
    std::vector<InterfaceAddress> interfaces;
    for (const ifaddrs* entry = list.get(); entry; entry = entry->ifa_next) {
        // Loopback is in the mask but not in the expected value, so an interface must be up and
        // running and must not be loopback.
        const bool usable = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        if (usable && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET)
            interfaces.push_back({AddressOf(entry->ifa_addr), AddressOf(entry->ifa_netmask)});
    }
    // Also taken when there are addresses but none is reachable, such as a lone 169.254 one. The
    // address added has no mask, so `BroadcastAddresses` may have to assume one.
    if (RankAddresses(interfaces).empty())
        if (const std::optional<Ipv4> outgoing = OutgoingAddress()) interfaces.push_back({*outgoing});
    return interfaces;
}

/// For systems that hide their interfaces: aiming a datagram socket makes them choose one.
std::optional<Ipv4> Socket::OutgoingAddress() {
    const Socket probe(socket(AF_INET, SOCK_DGRAM | SocketFlags, 0));
    Endpoint target(SomewhereElse, 1);
    // Connecting a datagram socket sends nothing; it only fixes the route and with it the local
    // address.
    if (!probe || connect(probe._handle, target.Pointer(), target.size) != 0) return {};
    return LocalEndpoint(probe._handle).Address();
}

int Socket::LocalPort() const {
    return ntohs(LocalEndpoint(_handle).raw.sin_port);
}

void Socket::ThrowIfFailed() const {
    int error = 0;
    socklen_t size = sizeof error;
    Check(getsockopt(_handle, SOL_SOCKET, SO_ERROR, &error, &size) == 0, "getsockopt");
    if (error != 0) throw std::system_error(error, std::generic_category(), "connect");
}

Socket Socket::Accept(Ipv4& from) const {
    Endpoint peer;
    // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the flags
    // are given again.
    Socket accepted(accept4(_handle, peer.Pointer(), &peer.size, SocketFlags));
    if (accepted) accepted.SwitchOn(IPPROTO_TCP, TCP_NODELAY);
    from = peer.Address();
    return accepted;
}

Socket::Transfer Socket::Read(std::span<char> buffer) const {
    return Transferred(recv(_handle, buffer.data(), buffer.size(), 0));
}

Socket::Transfer Socket::Write(std::string_view bytes) const {
    // Writing to a connection that the other end has closed would otherwise raise SIGPIPE, which
    // by default ends the process.
    return Transferred(send(_handle, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

void Socket::EndWriting() const {
    // Reading still works afterwards. The other end sees the end of the stream once it has read
    // all that was sent.
    shutdown(_handle, SHUT_WR);
}

void Socket::SendTo(Ipv4 address, int port, std::string_view bytes) const {
    Endpoint target(address, port);
    // The result is ignored, so a network that cannot be reached does not keep the beacon from the
    // others.
    sendto(_handle, bytes.data(), bytes.size(), 0, target.Pointer(), target.size);
}

std::optional<Socket::Datagram> Socket::Receive() const {
    std::array<char, LongestDatagram> buffer{};
    Endpoint sender;
    const ssize_t size = recvfrom(_handle, buffer.data(), buffer.size(), 0, sender.Pointer(), &sender.size);
    // Only a negative size means that nothing came; an empty datagram is valid and is returned.
    if (size < 0) return {};
    return Datagram{sender.Address(), std::string(buffer.data(), static_cast<std::size_t>(size))};
}

} // namespace quendari
