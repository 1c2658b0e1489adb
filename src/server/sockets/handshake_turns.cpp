#include "server/sockets/handshake_turns.hpp"

namespace quendari::server {
namespace {

using namespace std::chrono_literals;

/// A handshake has 5 s for all of its few steps: one whose step has waited this long would hardly finish in time, and
/// the thread is better spent on one that will.
constexpr Millis Patience = 2s;
/// A step takes a few milliseconds, so the threads take as many in well under a second, even for one network alone.
constexpr std::size_t WaitingPerNetwork = 256;
/// The steps cost about the same, so they are shared by their number.
constexpr std::int64_t StepCost = 1;

} // namespace

HandshakeTurns::HandshakeTurns(const ServerClock& clock, int threads)
    : _clock(clock), _queue({WaitingPerNetwork, std::max(1, threads / 2), Patience, StepCost}) {}

void HandshakeTurns::Push(const Origin& origin, Step step) {
    std::optional<Step> refused;
    {
        const std::scoped_lock lock(_mutex);
        refused = _queue.Push(QueuePath(origin), std::move(step), StepCost, _clock.Steady(), true);
    }
    if (refused) return (*refused)(true);
    _changed.notify_one();
}

std::optional<HandshakeTurns::Taken> HandshakeTurns::Next(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    std::optional<Taken> taken;
    // No timer is needed for steps grown late: while any step waits, another runs, and its end wakes a thread.
    _changed.wait(lock, stop, [&] { return (taken = _queue.Pop(_clock.Steady())).has_value(); });
    return taken;
}

void HandshakeTurns::Done(FairQueue<Step>::Group group) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.Done(group);
    }
    // Another network's step may have been waiting for this one's.
    _changed.notify_one();
}

void HandshakeTurns::Serve(const std::stop_token& stop) {
    while (const std::optional<Taken> taken = Next(stop)) {
        taken->task(taken->late);
        if (!taken->late) Done(taken->group);
    }
}

} // namespace quendari::server
