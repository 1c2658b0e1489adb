#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quendari {

/// A blocking loopback connection that frames WebSocket messages by hand, and so can send what no library would.
class RawSocket {
public:
    static constexpr char Text = '\x81';
    static constexpr char Binary = '\x82';

    /// For a client that must never wait long, or that leaves what the server sends waiting in the server.
    struct Bounds {
        std::chrono::milliseconds timeout{0}; ///< For the connect and for each read and write; 0 waits for ever.
        int receiveBuffer = 0;                ///< The kernel's, set before the connect; 0 leaves it to the kernel.
    };

    /// `from` picks the source address within 127.0.0.0/8.
    explicit RawSocket(int port, std::uint32_t from = 1);
    RawSocket(int port, std::uint32_t from, Bounds bounds);
    ~RawSocket();
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    /// A client's frame, with the shortest length that fits. Unless a mask of four bytes is given it is zero, and the
    /// payload stands as it is.
    static std::string Frame(char firstByte, std::string_view payload, std::string_view mask = {"\0\0\0\0", 4});

    int Descriptor() const { return _descriptor; }
    void Write(std::string_view bytes) const;
    /// Throws unless the server agrees. `along` is sent in the same packet as the request.
    void Upgrade(std::string_view path, std::string_view along = {});

    /// Waits for more bytes. False once the server has hung up, or when a read outlasts the timeout.
    bool Fill();
    /// Takes at most `most` (more than 0) of the bytes that have come, without waiting, and tells how many. None once
    /// the server has hung up.
    std::optional<std::size_t> FillReady(std::size_t most);
    /// The next message among the bytes that have come. A close frame reads as "close" and its code, a pong as "pong"
    /// and its payload.
    std::optional<std::string> Take();
    /// The same for bytes that came some other way: the message is taken from the front of `received`.
    static std::optional<std::string> TakeFrom(std::string& received);
    /// Waits for the next message; "end" once the server has hung up.
    std::string Read();
    std::string ReadToEnd();

private:
    int _descriptor;
    std::string _received;
};

} // namespace quendari
