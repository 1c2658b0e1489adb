/*
 * Speaks WebSocket over a plain loopback TCP connection. Upgrade does the handshake and must come
 * before messages are taken, because it strips the HTTP answer from the buffer. Fill and FillReady
 * append incoming bytes to that buffer, and TakeFrom cuts whole frames off its front, so a frame
 * may come in pieces or together with others.
 */
#include "support/server/raw_socket.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/tcp.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace quendari {
namespace {

constexpr char CloseFrame = '\x88';
constexpr char PongFrame = '\x8A';
// Sizes up to 125 stand in the frame's second byte itself; 126 and 127 there say that the size
// follows in two or eight bytes.
constexpr std::size_t TwoByteLength = 126;
constexpr std::size_t EightByteLength = 127;

sockaddr_in Loopback(std::uint32_t host, int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(127u << 24 | host)}};
}

std::size_t BigEndian(std::string_view bytes) {
    std::size_t value = 0;
    // The cast keeps bytes from 0x80 up from turning negative. The bytes 0x01 and 0x2C give 1 *
    // 256 + 44 = 300.
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

int LengthBytes(std::size_t marker) {
    return marker == EightByteLength ? 8 : marker == TwoByteLength ? 2 : 0;
}

} // namespace

RawSocket::RawSocket(int port, std::uint32_t from) : RawSocket(port, from, Bounds{}) {}

RawSocket::RawSocket(int port, std::uint32_t from, Bounds bounds)
    : _descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the kernel choose a free source port.
    const sockaddr_in source = Loopback(from, 0);
    const sockaddr_in server = Loopback(1, port);
    const int on = 1;
    setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (bounds.timeout.count() > 0) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(bounds.timeout);
        // The limit is split into whole seconds and the rest: 1500 ms become 1 second and 500000
        // microseconds.
        const timeval limit{seconds.count(),
                            std::chrono::duration_cast<std::chrono::microseconds>(bounds.timeout - seconds).count()};
        // A blocking connect waits no longer than a send.
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(_descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    // TCP settles how far its window can scale during the handshake, so the size must be known
    // before connecting.
    if (bounds.receiveBuffer > 0)
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVBUF, &bounds.receiveBuffer, sizeof bounds.receiveBuffer);
    if (bind(_descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(_descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        // The destructor does not run when this constructor throws, so the descriptor is closed
        // here.
        close(_descriptor);
        throw std::runtime_error(Cat("could not connect to port ", port));
    }
}

RawSocket::~RawSocket() {
    close(_descriptor);
}

std::string RawSocket::Frame(char firstByte, std::string_view payload, std::string_view mask) {
    const std::size_t size = payload.size();
    const std::size_t marker = size < TwoByteLength ? size : size <= UINT16_MAX ? TwoByteLength : EightByteLength;
    // The top bit says that the payload is masked, as a client's must be. A payload of 200 bytes
    // gets the marker 126, so this byte is 0xFE and the size follows as 0x00 and 0xC8.
    std::string frame{firstByte, static_cast<char>(0x80 | marker)};
    for (int byte = LengthBytes(marker) - 1; byte >= 0; --byte) frame += static_cast<char>(size >> 8 * byte);
    frame.append(mask);
    // The mask must not be empty when there is a payload, because its size is the divisor.
    for (std::size_t at = 0; at < size; ++at) frame += static_cast<char>(payload[at] ^ mask[at % mask.size()]);
    return frame;
}

void RawSocket::Write(std::string_view bytes) const {
    // Without the flag, writing to a connection that the server has closed would raise SIGPIPE and
    // by default end this process.
    send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void RawSocket::Upgrade(std::string_view path, std::string_view along) {
    Write(Cat("GET ", path, " HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n",
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n", along));
    while (!Contains(_received, "\r\n\r\n") && Fill()) {
    }
    // The answer that RFC 6455 gives for its sample key.
    if (!_received.starts_with("HTTP/1.1 101") ||
        !Contains(_received, "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="))
        throw std::runtime_error("no upgrade: " + _received);
    // Frames that arrived right behind the headers stay in the buffer for Take.
    _received.erase(0, _received.find("\r\n\r\n") + 4);
}

bool RawSocket::Fill() {
    char bytes[16384];
    const ssize_t count = recv(_descriptor, bytes, sizeof bytes, 0);
    if (count > 0) _received.append(bytes, static_cast<std::size_t>(count));
    return count > 0;
}

std::optional<std::size_t> RawSocket::FillReady(std::size_t most) {
    char bytes[16384];
    const ssize_t count = recv(_descriptor, bytes, std::min(most, sizeof bytes), MSG_DONTWAIT);
    if (count > 0) _received.append(bytes, static_cast<std::size_t>(count));
    if (count > 0) return static_cast<std::size_t>(count);
    // These errors mean that nothing could be read just now, which gives 0. A count of 0 from recv
    // is the server's hang-up and gives none, as other errors do.
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    return std::nullopt;
}

std::optional<std::string> RawSocket::Take() {
    return TakeFrom(_received);
}

std::optional<std::string> RawSocket::TakeFrom(std::string& received) {
    if (received.size() < 2) return std::nullopt;
    // A server's frames are not masked, so the top bit is clear and the byte is the marker alone.
    const std::size_t marker = static_cast<std::uint8_t>(received[1]);
    const std::size_t header = 2 + LengthBytes(marker);
    // For 300 bytes the marker is 126, the header is 4 bytes long and the size is read from the
    // last two of them.
    const std::size_t size = header == 2 ? marker : BigEndian(received.substr(2, header - 2));
    // An incomplete frame stays untouched until more bytes have come.
    if (received.size() < header + size) return std::nullopt;

    std::string payload = received.substr(header, size);
    // The code is the first two bytes of the payload: 0x03 and 0xE8 read as "close 1000", and an
    // empty payload as "close 0".
    if (received[0] == CloseFrame) payload = Cat("close ", BigEndian(payload.substr(0, 2)));
    if (received[0] == PongFrame) payload = Cat("pong ", payload);
    received.erase(0, header + size);
    return payload;
}

std::string RawSocket::Read() {
    // Buffered messages are taken first, so a read blocks just when no whole frame is there. A
    // timeout gives "end" too.
    do {
        if (std::optional<std::string> message = Take()) return std::move(*message);
    } while (Fill());
    return "end";
}

std::string RawSocket::ReadToEnd() {
    while (Fill()) {
    }
    // Gives the raw bytes, frame headers included and along with any that were buffered before,
    // and leaves the buffer empty.
    return std::exchange(_received, {});
}

} // namespace quendari
