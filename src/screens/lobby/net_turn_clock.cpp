#include "screens/lobby/net_turn_clock.hpp"

#include "art/kit/shell.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/lobby/net_state.hpp"

#include <algorithm>

namespace quendari {
namespace {

// In seconds.
constexpr int LongestBid = 20;
constexpr int LongestAfterTimeOut = 12;
constexpr double CountdownFrom = 20;
constexpr double CountdownRefresh = 0.25;

} // namespace

NetSession* NetTurnClock::Session() const {
    return _net.NetGame() ? _net.Session() : nullptr;
}

bool NetTurnClock::IsHost() const {
    return (Session() != nullptr) && Session()->IsHost();
}

bool NetTurnClock::NetBroken() const {
    return (Session() == nullptr) && !_table.match.IsOver();
}

bool NetTurnClock::NetRemote(int player) const {
    return (Session() != nullptr) && Session()->IsRemote(player);
}

bool NetTurnClock::HasAction() const {
    return (Session() != nullptr) && Session()->HasAction();
}

bool NetTurnClock::NetInputBlocked() const {
    return (Session() != nullptr) && (Session()->AwaitingSync() || Session()->Suspended());
}

bool NetTurnClock::WaitsForPeer(int actor) const {
    return !HasAction() && NetRemote(actor) && !_table.match.IsOver();
}

Task NetTurnClock::NetAwait(int actor) {
    StartClock();
    while (WaitsForPeer(actor)) {
        NetShowCountdown(actor);
        if (HostsTimeIsUp(actor)) {
            NetAutoPlay(actor);
            co_return;
        }
        co_await Until([this, actor] { return !WaitsForPeer(actor); }, CountdownRefresh);
    }
    if (!HasAction()) co_return;
    if (Session()->NextIsFromPeer()) _netStrikes.erase(actor);
    Session()->ApplyNext();
}

void NetTurnClock::NetBeginWait(int) {
    StartClock();
}

bool NetTurnClock::NetTurnExpired(int actor) {
    if (HasAction()) return true;
    NetShowCountdown(actor);
    return HostsTimeIsUp(actor);
}

void NetTurnClock::NetActedInTime(int actor) {
    _netStrikes.erase(actor);
}

void NetTurnClock::NetTimedOutLocal(int actor) {
    if (!Session()) return;
    _shell.ClosePopup();
    if (IsHost() && !HasAction())
        NetAutoPlay(actor);
    else
        AnnounceTimeOut(actor);
}

int NetTurnClock::NetLimit(int actor) const {
    const GameState& state = _table.match.State();
    if (!Session() || state.players.at(actor).isBot) return 0;
    int limit = std::max(0, Session()->TurnSeconds());
    if (state.phase == Phase::Auction) limit = std::min(limit, LongestBid);
    if (_netStrikes.contains(actor)) limit = std::min(limit, LongestAfterTimeOut);
    return limit;
}

void NetTurnClock::StartClock() {
    _netWaitStart = _clock.Now();
    _netTurnText = _table.turnLabel().GetText();
}

double NetTurnClock::SecondsLeft(int actor) const {
    const int limit = NetLimit(actor);
    return limit > 0 ? limit - (_clock.Now() - _netWaitStart) : Never;
}

bool NetTurnClock::HostsTimeIsUp(int actor) const {
    return IsHost() && SecondsLeft(actor) < 0;
}

void NetTurnClock::NetShowCountdown(int actor) {
    const double left = std::max(0.0, SecondsLeft(actor));
    if (left <= CountdownFrom) _table.turnLabel().Text(Cat(_netTurnText, "  •  ", Loc::Number(CeilToInt(left))));
}

void NetTurnClock::NetAutoPlay(int actor) {
    if (_table.match.IsOver()) return;
    _netStrikes.insert(actor);
    _netAuto.try_emplace(actor, _table.match.Engine(), actor, Rng()).first->second.Step();
    AnnounceTimeOut(actor);
}

void NetTurnClock::AnnounceTimeOut(int actor) {
    const std::string& name = _table.match.State().players.at(actor).name;
    std::string text = actor == Session()->MyPlayer()
                           ? Loc::T("အချိန်ကုန်၍ အလိုအလျောက် ကစားပေးလိုက်သည်", "Out of time — the game played for you")
                           : name + Loc::T(" အချိန်ကုန် — အလိုအလျောက် ကစားပေးသည်", " ran out of time — played automatically");
    _shell.ShowToast(IconKind::Clock, std::move(text), Design::Gold, 3);
}

} // namespace quendari
