#include "base/task.hpp"

#include "base/log.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr double LongestFrame = 1.0 / 3;
constexpr double FrameAfterSleep = 1.0 / 60;
/// Sums of frame lengths fall a hair short of the deadline they were meant to reach.
constexpr double Tolerance = 1e-7;

Task CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        Log::Error(Cat("A task failed: ", failure.what()));
    }
}

} // namespace

namespace detail {

/// One started task, with the chain of tasks it is awaiting.
struct Fiber {
    Fiber(const Scheduler& owner, Task started) : scheduler(owner), root(std::move(started)), leaf(root->_promise) {
        leaf->fiber = this;
    }

    bool Alive() const { return root && !cancelled; }

    double SecondsToWake(bool paused) const {
        if (!Alive() || running) return Never;
        if (wake.predicate && wake.predicate()) return 0;
        // A frame of a paused game lasts no game time, so an animation waiting for one has nothing to do.
        if (wake.nextFrame) return paused ? Never : 0;
        const double game = paused ? Never : gameDeadline - scheduler.GameClock().Now();
        return std::min(game, realDeadline - scheduler.RealClock().Now());
    }

    /// Runs the innermost task, and each task above it whose child has ended, until one waits.
    void Resume() {
        running = true;
        PromiseBase* task = leaf;
        for (; task; task = task->parent) {
            task->handle.resume();
            if (!task->handle.done()) break;
        }
        running = false;
        if (!task && root->_promise->error) LogFailure(root->_promise->error);
        if (!task || cancelled) Cancel();
    }

    void Cancel() {
        cancelled = true;
        if (running || !root) return;
        // The frames' destructors may cancel this fiber again.
        const Task frames = std::move(*root);
        root.reset();
    }

    const Scheduler& scheduler;
    std::optional<Task> root;
    PromiseBase* leaf;
    WakeCondition wake;
    double gameDeadline = Never;
    double realDeadline = Never;
    bool running = false;
    bool cancelled = false;
};

void PromiseBase::Park(WakeCondition condition) {
    fiber->leaf = this;
    fiber->gameDeadline = fiber->scheduler.GameClock().Now() + condition.gameSeconds;
    fiber->realDeadline = fiber->scheduler.RealClock().Now() + condition.realSeconds;
    fiber->wake = std::move(condition);
}

float PromiseBase::FrameSeconds() const {
    return fiber->scheduler.FrameSeconds();
}

} // namespace detail

void TaskScope::Start(Task task) {
    std::erase_if(_fibers, [](const auto& fiber) { return fiber.expired(); });
    const auto fiber = std::make_shared<detail::Fiber>(_scheduler, std::move(task));
    _fibers.push_back(fiber);
    _scheduler._fibers.push_back(fiber);
    fiber->Resume();
}

void TaskScope::After(double seconds, std::function<void()> action) {
    Start(CallAfter(seconds, std::move(action)));
}

void TaskScope::Cancel() {
    for (const auto& weak : std::exchange(_fibers, {}))
        if (const auto fiber = weak.lock()) fiber->Cancel();
}

bool TaskScope::Busy() const {
    return std::any_of(_fibers.begin(), _fibers.end(), [](const auto& weak) {
        const auto fiber = weak.lock();
        return fiber && fiber->Alive();
    });
}

void Scheduler::Tick(double elapsed) {
    const bool animating = std::any_of(_fibers.begin(), _fibers.end(),
                                       [](const auto& fiber) { return fiber->Alive() && fiber->wake.nextFrame; });
    const double step = std::min(elapsed, animating ? LongestFrame : FrameAfterSleep);
    _frameSeconds = _paused ? 0 : static_cast<float>(step);
    _real.Advance(elapsed);
    if (!_paused) _game.Advance(animating ? step : elapsed);

    // Tasks started during this frame have had their turn already, and a resumed task may start more: by index.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _fibers.size(); i < count; ++i)
        if (_fibers[i]->SecondsToWake(_paused) <= Tolerance) _fibers[i]->Resume();
    std::erase_if(_fibers, [](const auto& fiber) { return !fiber->root; });
}

double Scheduler::SecondsToNextWake() const {
    double soonest = Never;
    for (const auto& fiber : _fibers) soonest = std::min(soonest, fiber->SecondsToWake(_paused));
    return std::max(soonest, 0.0);
}

} // namespace quendari
