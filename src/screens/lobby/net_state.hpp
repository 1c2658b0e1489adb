#pragma once

#include "base/signal.hpp"
#include "core/rules/game_save.hpp"
#include "net/lan/lan.hpp"
#include "net/session/net_session.hpp"

#include <memory>
#include <optional>

namespace quendari {

/// The part of network play that outlives a controller, since a client replaces its controller at every resync.
class NetState {
public:
    /// Without a local network, only online play is offered.
    explicit NetState(std::shared_ptr<Lan> lan) : _lan(std::move(lan)) {}

    /// `Session` has just become a new one.
    Signal<> Opened;

    /// The game that the next controller resumes.
    std::optional<GameSave> netSave;
    /// The host of the local-network game that this device joined.
    std::string joinAddress;
    bool chatMuted = false;

    bool LanSupported() const { return _lan != nullptr; }
    Lan& LocalNetwork() const { return *_lan; }

    /// Null outside network play. A session stays alive until the next frame after it is let go.
    NetSession* Session() const { return _net.get(); }
    /// A session exists and its game has started.
    bool NetGame() const { return _net && _net->Started(); }

    NetSession& Open(std::unique_ptr<NetSession> session);
    /// Says goodbye, if the session is still open, and lets it go. Safe inside the session's own events.
    void Close();
    /// Once a frame, with the real time in seconds.
    void Update(double now);

private:
    std::shared_ptr<Lan> _lan;
    std::unique_ptr<NetSession> _net;
    std::vector<std::unique_ptr<NetSession>> _closed;
};

} // namespace quendari
