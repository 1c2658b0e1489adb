#pragma once

#include "core/rules/game_engine.hpp"
#include "net/session/net_session.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quendari {

/// A session and its engine, handled as the game table handles them but without a screen.
class NetDevice {
public:
    explicit NetDevice(std::unique_ptr<NetSession> opened);
    ~NetDevice();

    /// The host builds a game from its lobby and starts it.
    void Start(int seed, const HouseRules& rules);

    /// One frame of the session. A save that arrived in the last frame is restored first, as a new controller would.
    void Update(double now);
    /// Applies everything that has been received.
    void CatchUp();
    /// Applies one received action, or else lets a bot make the decision that is this device's to make.
    void Play();

    /// Attached, connected and not waiting for anything.
    bool InStep() const;

    std::unique_ptr<NetSession> session;
    std::unique_ptr<GameEngine> engine;
    std::string ended;
    std::vector<NetMessage> notes;
    /// "left 1", "back 1", "chat 1 7", "interrupted", "promoted" and "resynced", in order.
    std::vector<std::string> events;

private:
    void Restore(const std::string& json);

    std::optional<std::string> _save;
    int _decisions = 0;
};

} // namespace quendari
