#include "screens/table/game_loop.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "core/match/match.hpp"
#include "screens/table/action_bar.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/presenter.hpp"
#include "screens/table/remote_play.hpp"

namespace quendari {

GameLoop::GameLoop(Match& match, Presenter& presenter, ActionBar& bar, const Pace& pace, float botThinkTime,
                   RemotePlay* remote, Scheduler& scheduler)
    : _match(match), _presenter(presenter), _bar(bar), _pace(pace), _botThinkTime(botThinkTime), _remote(remote),
      _tasks(scheduler) {}

void GameLoop::Stop() {
    _tasks.Cancel();
    _bar.SetButtonsEnabled(false);
}

void GameLoop::PresentPendingWhileIdle() {
    _bar.Act({});
}

Task GameLoop::Run() {
    for (;;) {
        co_await _presenter.PresentPending();
        // Whatever happened while that batch was shown is not presented: the refresh draws its result.
        _match.TakePendingEvents();
        _presenter.RefreshAll();
        {
            const Hold parked = _parked.Take();
            co_await Until([this] { return !_pauses.Held(); });
        }
        const int actor = _match.Engine().Actor();
        if (actor < 0 || (_remote && _remote->NetBroken())) break;
        co_await Decide(actor);
    }
    if (_match.IsOver()) gameOver.Emit();
}

Task GameLoop::Decide(int actor) {
    const bool turnGoesOn = std::exchange(_turnGoesOnFor, NoActor) == actor;
    if (_remote && (_remote->HasAction() || _remote->NetRemote(actor))) return _remote->NetAwait(actor);
    if (_match.State().players[actor].isBot) return BotDecides(actor);
    return standIn ? StandInDecides(actor) : HumanDecides(actor, turnGoesOn);
}

Task GameLoop::BotDecides(int bot) {
    co_await _pace.Wait(_botThinkTime);
    if (beforeBotStep) co_await beforeBotStep(bot);
    // The seat's player may have come back over the network meanwhile.
    if (_match.State().players[bot].isBot) _match.Brain(bot).Step();
}

Task GameLoop::StandInDecides(int actor) {
    co_await _pace.Wait(_botThinkTime);
    co_await Until([this] { return !InputBlocked(); });
    standIn(actor);
}

Task GameLoop::HumanDecides(int actor, bool turnGoesOn) {
    const Hold parked = _parked.Take();
    _bar.TakeAction();
    co_await AwaitChoice(actor, turnGoesOn);
    _bar.SetButtonsEnabled(false);
    RunChoice(actor);
}

/// The bar is live only in here. A network outage shuts it, and the turn's clock starts anew when that is over; it
/// runs on through what was shown of a trade.
Task GameLoop::AwaitChoice(int actor, bool clockRunning) {
    constexpr double TurnClockTick = 0.25;
    const auto interrupted = [this] {
        return _bar.HumanActed() || InputBlocked() || ((_remote != nullptr) && _remote->HasAction());
    };
    do {
        _bar.SetButtonsEnabled(false);
        if (InputBlocked()) clockRunning = false;
        co_await Until([this] { return !InputBlocked(); });
        _bar.SetButtonsEnabled(true);
        if (_remote != nullptr && !std::exchange(clockRunning, false)) _remote->NetBeginWait(actor);
        while (!interrupted() && !(_remote && _remote->NetTurnExpired(actor)))
            // Infinity is no narrowing. NOLINTNEXTLINE(bugprone-narrowing-conversions)
            co_await Until(interrupted, _remote ? TurnClockTick : Never);
    } while (InputBlocked());
}

void GameLoop::RunChoice(int actor) {
    const std::optional<EngineCall> choice = _bar.TakeAction();
    if (_remote) {
        if (!choice || _remote->HasAction()) return _remote->NetTimedOutLocal(actor);
        // Only showing what a trade did: the turn and its clock go on, and a late player is not forgiven for it.
        if (!*choice) {
            _turnGoesOnFor = actor;
            return;
        }
        _remote->NetActedInTime(actor);
    }
    try {
        if (*choice) (*choice)(_match.Engine());
    } catch (const std::exception& error) {
        Log::Warning(Cat("ရွေးချယ်မှုကို လုပ်ဆောင်၍ မရပါ: ", error.what()));
    }
}

bool GameLoop::InputBlocked() const {
    return (_remote != nullptr) && _remote->NetInputBlocked();
}

} // namespace quendari
