#pragma once

#include "base/task.hpp"

namespace quendari {

/// What the game loop asks of a network game. A local game has none.
class RemotePlay {
public:
    virtual ~RemotePlay() = default;

    /// The session ended before the game did.
    virtual bool NetBroken() const = 0;
    virtual bool NetRemote(int player) const = 0;
    /// An action from the network is waiting to be applied.
    virtual bool HasAction() const = 0;
    /// This device must not act: it is being resynchronised, or has lost its host.
    virtual bool NetInputBlocked() const = 0;

    /// Waits for one action from the network and applies it, or lets the host play for a seat that is out of time.
    virtual Task NetAwait(int actor) = 0;

    /// The turn clock of a human at this device. The loop asks NetTurnExpired several times a second.
    virtual void NetBeginWait(int actor) = 0;
    virtual bool NetTurnExpired(int actor) = 0;
    virtual void NetActedInTime(int actor) = 0;
    virtual void NetTimedOutLocal(int actor) = 0;
    /// The seconds that a player has for the decision at hand; 0 for no limit.
    virtual int NetLimit(int actor) const = 0;
    /// This device runs the game for the others, so nothing on its screen may hold the game up.
    virtual bool NetHosting() const = 0;
};

} // namespace quendari
