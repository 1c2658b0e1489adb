#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace quendari::server {

/// The close codes of RFC 6455 that the server itself gives.
namespace close_code {
inline constexpr std::uint16_t Normal = 1000;
inline constexpr std::uint16_t ProtocolError = 1002;
/// Also what a close frame without a code stands for; answering it sends a close frame without one.
inline constexpr std::uint16_t NoCode = 1005;
inline constexpr std::uint16_t InvalidData = 1007;
/// A message in more fragments than `WebSocketFrames::MostFragments`. Not `TooBig`: the message may be short, and what
/// the client must change is how it frames it, which is a matter of this server's policy rather than of size.
inline constexpr std::uint16_t PolicyViolation = 1008;
inline constexpr std::uint16_t TooBig = 1009;
} // namespace close_code

/// What the reader finds among a client's frames.
struct WebSocketEvent {
    enum Kind : std::uint8_t {
        Message,
        Ping,
        /// The last event: the client closed with `code`, or broke the protocol and is refused with it. Either way
        /// `code` is what a close frame sent back carries.
        Close,
    };

    Kind kind;
    std::string_view payload;
    std::uint16_t code = 0;
};

/// The server's side of a WebSocket once its handshake is done, apart from any socket: it reads a client's frames from
/// the bytes it is given and writes the server's into an outbox. A whole frame is unmasked where it lies and its
/// message handed on in place; only what a read leaves unfinished is kept, so that the next read can complete it.
class WebSocketFrames {
public:
    /// Of one message, its first frame included. Our desktop client sends each message whole; even a request of the
    /// largest size cut into this many fragments averages 400 bytes a fragment.
    static constexpr std::size_t MostFragments = 1024;

    /// `binary` chooses the kind of the messages that the server writes; a client may send either kind, and its text
    /// must be UTF-8. A message of more than `maxMessage` bytes is refused as soon as its length is known.
    WebSocketFrames(bool binary, std::size_t maxMessage) : _binary(binary), _maxMessage(maxMessage) {}

    /// The next event in `bytes`, which it consumes and may change. None once they hold no more whole frames: what is
    /// left is kept for the next call. The payload points into `bytes` or into the reader, and lasts until the next
    /// call. After a close, nothing more is read.
    std::optional<WebSocketEvent> Next(std::span<char>& bytes);
    bool Ended() const { return _ended; }
    /// The whole frames read since the last call, control frames and fragments included, so that a reader's budget
    /// can charge for each: a frame costs the server about as much as hundreds of bytes within one.
    std::size_t TakeFrameCount() { return std::exchange(_frameCount, 0); }
    /// The memory that it keeps for what is unfinished.
    std::size_t HeldBytes() const { return _kept.capacity() + _fragments.capacity(); }

    void WriteMessage(std::string& outbox, std::string_view message) const;
    static void WritePong(std::string& outbox, std::string_view payload);
    static void WriteClose(std::string& outbox, std::uint16_t code);

private:
    struct Header;
    struct Scan;
    struct Found;

    Scan Look(std::string_view start) const;
    Found Take(std::span<char>& bytes);
    Found TopUp(std::span<char>& bytes);
    std::optional<WebSocketEvent> Handle(std::span<char> frame, const Header& header);
    std::optional<WebSocketEvent> Data(std::string_view payload, const Header& header);
    std::optional<WebSocketEvent> Closed(std::string_view payload);
    std::optional<WebSocketEvent> End(std::uint16_t code);
    void LetGo();

    const bool _binary;
    const std::size_t _maxMessage;
    /// The start of a frame that a read left unfinished.
    std::string _kept;
    /// The fragments so far of a message sent in several frames.
    std::string _fragments;
    bool _fragmented = false;
    /// Of the message being fragmented.
    std::size_t _fragmentCount = 0;
    std::size_t _frameCount = 0;
    bool _fragmentedText = false;
    /// Whether the last event pointed into `_kept` or `_fragments`, which are then let go at the next call.
    bool _keptHandedOut = false;
    bool _fragmentsHandedOut = false;
    bool _ended = false;
};

} // namespace quendari::server
