/*
 * Ages the running timers on each tick and calls the action of those that are due. A handle
 * changes only flags in the state it shares with the queue, and the queue heeds them when it next
 * looks. Entries that have been withdrawn, finished or lost their timer are cleared at the end of
 * a tick.
 */
#include "engine/ui/timer_queue.hpp"

#include "engine/ui/timer.hpp"

#include <algorithm>
#include <limits>

namespace quendari::ui {

namespace {

/// Thirty frames of 1/60 s must reach half a second, however their sum is rounded.
constexpr double Tolerance = 1e-6;

void Advance(TimerState& timer, double elapsed) {
    if (timer.paused || timer.ended) return;
    if (timer.counting) timer.age += elapsed;
    timer.counting = true;
    if (timer.age + Tolerance < timer.due) return;

    timer.due += timer.interval;
    // A late tick runs the action once and skips the missed turns: with an interval of 0.5 and an
    // age of 2, a due time of 0.5 becomes 1 and then 2.5.
    if (timer.due < timer.age) timer.due = timer.age + timer.interval;
    if (!timer.action(timer.age)) timer.ended = true;
}

} // namespace

void Timer::Pause() {
    if (const auto state = _state.lock()) {
        state->paused = true;
        // The first tick after a resume then adds no time, so the pause is not counted.
        state->counting = false;
    }
}

void Timer::Resume() {
    if (const auto state = _state.lock()) state->paused = false;
}

void Timer::Cancel() {
    if (const auto state = _state.lock()) state->ended = true;
}

bool Timer::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->paused && !state->ended;
}

std::shared_ptr<TimerState> TimerQueue::Entry::Lock() const {
    auto state = timer.lock();
    return state && state->enrolment == enrolment && state->action ? state : nullptr;
}

void TimerQueue::Enrol(const std::shared_ptr<TimerState>& timer) {
    _entries.push_back({timer, timer->enrolment});
}

void TimerQueue::Withdraw(TimerState& timer) {
    ++timer.enrolment;
    timer.counting = false;
}

void TimerQueue::Tick(double elapsed) {
    // By index: an action may start another timer, which waits for the next tick.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        const auto timer = _entries[i].Lock();
        if (!timer) continue;
        Advance(*timer, elapsed);
        // The action is released here and not in `Cancel`, which may be called while that very
        // function is running.
        if (timer->ended) timer->action = nullptr;
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Lock(); });
}

double TimerQueue::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Entry& entry : _entries) {
        const auto timer = entry.Lock();
        if (!timer || timer->paused || timer->ended) continue;
        // A timer that is not counting yet needs a tick to begin, so it asks for one at once.
        soonest = std::min(soonest, timer->counting ? std::max(0.0, timer->due - timer->age) : 0);
    }
    return soonest;
}

} // namespace quendari::ui
