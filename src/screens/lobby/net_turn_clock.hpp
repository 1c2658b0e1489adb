#pragma once

#include "core/bots/bot_brain.hpp"
#include "screens/lobby/net_table.hpp"
#include "screens/table/remote_play.hpp"

#include <map>
#include <set>
#include <string>

namespace quendari {

class NetSession;
class NetState;
class Shell;

/// Paces the game loop of a network game, so that nobody can stall it. Every device counts a decision down; only the
/// host enforces the limit, by letting a bot make that one decision.
class NetTurnClock final : public RemotePlay {
public:
    NetTurnClock(const NetState& net, const NetTable& table, Shell& shell, const Clock& realClock)
        : _net(net), _table(table), _shell(shell), _clock(realClock) {}

    bool NetBroken() const override;
    bool NetRemote(int player) const override;
    bool HasAction() const override;
    bool NetInputBlocked() const override;
    Task NetAwait(int actor) override;
    void NetBeginWait(int actor) override;
    bool NetTurnExpired(int actor) override;
    void NetActedInTime(int actor) override;
    void NetTimedOutLocal(int actor) override;
    int NetLimit(int actor) const override;
    bool NetHosting() const override { return IsHost(); }
    /// How many players ran out of time here and have not acted in time since.
    int Strikes() const { return static_cast<int>(_netStrikes.size()); }

private:
    NetSession* Session() const;
    bool IsHost() const;
    bool WaitsForPeer(int actor) const;
    void StartClock();
    double SecondsLeft(int actor) const;
    bool HostsTimeIsUp(int actor) const;
    void NetShowCountdown(int actor);
    void NetAutoPlay(int actor);
    void AnnounceTimeOut(int actor);

    const NetState& _net;
    const NetTable& _table;
    Shell& _shell;
    const Clock& _clock;

    double _netWaitStart = 0;
    /// The turn label without its countdown.
    std::string _netTurnText;
    std::set<int> _netStrikes;
    std::map<int, BotBrain> _netAuto;
};

} // namespace quendari
