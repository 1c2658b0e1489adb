#pragma once

#include <string>

namespace quendari {

/// Where the screens that all network games share hand over to online play.
class OnlineHooks {
public:
    virtual ~OnlineHooks() = default;

    /// The player chose "Play online".
    virtual void Open() = 0;
    /// Once a frame, after the session.
    virtual void Update() = 0;
    /// The sheet was closed, so the results of requests under way are no longer wanted.
    virtual void CancelPending() = 0;

    virtual bool RoomOpen() const = 0;
    /// The lobby of the open room changed while a sheet was showing.
    virtual void RenderLobby() = 0;
    /// The host is about to start the game. Also called when there is no room.
    virtual void LockSession() = 0;
    /// The game of the open room has lost its host.
    virtual void RecoverStart() = 0;
    /// Leaves the room, if there is one. The session has already said goodbye.
    virtual void Drop() = 0;
    /// A room's session ended before its game began: shows the hub with this message.
    virtual void ShowEnd(const std::string& message) = 0;
    /// The connection to a room's host was lost before its game began. A player who waited in a public room looks for
    /// another game at once, and true is returned; in any other room, false.
    virtual bool Rematch() = 0;
};

} // namespace quendari
