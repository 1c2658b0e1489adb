#pragma once

#include "net/lan/address.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quendari {

/// An IPv4 socket that never blocks. The functions that open one throw `std::system_error`.
class Socket { // NOLINT(cppcoreguidelines-special-member-functions): one assignment by value serves moves
public:
    /// Bytes moved, which is 0 when the system cannot take or give any just now; none once the connection is over.
    using Transfer = std::optional<std::size_t>;

    struct Datagram {
        Ipv4 sender = 0;
        std::string bytes;
    };

    Socket() = default;
    Socket(Socket&& other) noexcept : _handle(std::exchange(other._handle, -1)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Socket();

    /// On every address of this device. Port 0 picks a free one.
    static Socket Listen(int port);
    /// Becomes writable when the attempt is over; `ThrowIfFailed` then tells how it went.
    static Socket Connect(Ipv4 address, int port);
    static Socket Broadcaster();
    /// Shares its port with others on this device.
    static Socket Receiver(int port);
    /// The addresses of the interfaces that are up, loopback apart.
    static std::vector<InterfaceAddress> Interfaces();

    explicit operator bool() const { return _handle >= 0; }
    int Handle() const { return _handle; }
    int LocalPort() const;
    void ThrowIfFailed() const;

    /// The next waiting connection, or a closed socket.
    Socket Accept(Ipv4& from) const;
    Transfer Read(std::span<char> buffer) const;
    Transfer Write(std::string_view bytes) const;
    /// Tells the other end that nothing more will come.
    void EndWriting() const;

    /// A datagram that cannot be sent is lost like any other.
    void SendTo(Ipv4 address, int port, std::string_view bytes) const;
    std::optional<Datagram> Receive() const;

private:
    explicit Socket(int handle) : _handle(handle) {}
    static Socket Open(int type);
    static std::optional<Ipv4> OutgoingAddress();
    void SwitchOn(int level, int option) const;
    void Bind(int port) const;

    int _handle = -1;
};

} // namespace quendari
