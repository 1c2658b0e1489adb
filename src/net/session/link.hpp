#pragma once

#include "net/session/net_message.hpp"

#include <map>
#include <string>

namespace quendari {

/// A host numbers its peers from 1 and never reuses a number; a client's only peer is the host.
inline constexpr int HostPeer = 0;
inline constexpr int NoPeer = -1;

enum class NetEventKind {
    Connected, ///< a connection came up
    Message,   ///< `msg` arrived from `peer`
    Closed,    ///< the connection to `peer` ended
    Failed,    ///< the link could not open, never reached its host, or lost its relay
    Restarted, ///< the link started afresh, perhaps in the other role
};

/// Why a host closes a peer.
enum class Parting { HasLeft, SentAway };

struct NetEvent {
    NetEventKind kind = NetEventKind::Connected;
    int peer = HostPeer;
    NetMessage msg = {};
    /// With `Failed`: a short reason, for the log.
    std::string text = {};
    /// With a host's `Connected`: who is there, in a form the peer cannot choose (its source address, or the
    /// player id that the server vouches for).
    std::string identity = {};
};

/// Carries a session's messages between a host and its clients, reliably and in order. Main thread only; no call
/// blocks.
class INetLink {
public:
    virtual ~INetLink() = default;

    /// Changes only together with a `Restarted` event.
    virtual bool IsHost() const = 0;

    /// Takes the oldest event; false, with a blank event, when there is none.
    virtual bool TryRead(NetEvent& event) = 0;

    /// False when the peer is not there, or no longer.
    virtual bool Send(int peer, const NetMessage& message) = 0;
    virtual void Broadcast(const NetMessage& message, int except) = 0;

    /// Closes a peer without a `Closed` event. What was sent to it before is still delivered. A peer that `HasLeft`
    /// said goodbye or was refused; one `SentAway` wanted to stay, which an online room holds against its host.
    virtual void Kick(int peer, Parting parting) = 0;

    /// Housekeeping, once a frame, with the real time in seconds.
    virtual void Tick(double now) = 0;

    /// Closes every connection without events. What was sent before is still delivered; nothing is sent after.
    virtual void Dispose() = 0;

    /// What a host announces to those looking for a game.
    virtual void SetBeacon(const std::string& /*room*/, int /*players*/, int /*open*/) {}

    /// Tells a host link who plays whom, just before the game starts, so that it can answer `MayPlay` later.
    virtual void SetSeats(const std::string& /*gameId*/, int /*hostPlayer*/, const std::map<int, int>& /*peerPlayer*/) {
    }

    /// Whether a returning peer may have that player. A link that cannot tell people apart for good allows it.
    virtual bool MayPlay(int /*peer*/, int /*player*/) const { return true; }
};

} // namespace quendari
