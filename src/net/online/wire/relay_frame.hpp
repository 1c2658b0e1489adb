#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quendari::wire {

/// The first byte of a relay frame.
enum class FrameKind : std::uint8_t {
    Packet,    ///< Both ways. The host names the peer, and is told the sender; a client's peer is 0.
    Heartbeat, ///< From the server on a quiet connection; the device sends it back.
    Attach,    ///< A device's first frame. The body is its ticket.
    Ready,     ///< To the host once it is attached, to a client once its host is too.
    Joined,    ///< To the host. The body is a `PeerIdentity`.
    Left,      ///< To the host. The body is one `EndReason`.
    Kick,      ///< From the host. The body is empty, or `LeftKickBody`.
    Ended,     ///< The server's last frame. The body is one `EndReason`.
};

enum class EndReason : std::uint8_t { Closed, Silent, TooSlow, Kicked, Replaced, HostGone, Refused, Malformed };

/// The body of a `Kick` by which the host says that the member has left already: said goodbye, or was refused for
/// another version, a full room or a game under way. A `Kick` without a body sends away a member who wants to stay.
inline constexpr std::string_view LeftKickBody{"\0", 1};

/// A kind, a big-endian 32-bit peer and a body, in one binary WebSocket message.
struct RelayFrame {
    static constexpr std::size_t HeaderSize = 5;
    static constexpr std::size_t MaxBody = 1001;

    FrameKind kind = FrameKind::Packet;
    std::uint32_t peer = 0;
    std::string_view body = {};

    /// The frame points into `bytes`. None for an unknown kind or a wrong size.
    static std::optional<RelayFrame> Parse(std::string_view bytes);
    /// Replaces `bytes`, so that a caller can keep one buffer for all its frames.
    void WriteTo(std::string& bytes) const;
    std::string Bytes() const;
};

/// Who a peer is, on the server's word.
struct PeerIdentity {
    std::string playerId;
    int seat = -1; ///< The player index held at the lock; -1 before it, or for a player without one.

    static PeerIdentity Parse(std::string_view body);
    std::string Bytes() const;
};

} // namespace quendari::wire
