#pragma once

#include "base/clock.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

/// Flows that span frames.
///
///     Task Blink(ui::Handle<ui::Element> lamp) {
///         for (float t = 0; t < 1; t += co_await NextFrame()) lamp->Opacity(t);
///         co_await Seconds(0.5);
///     }
///     _tasks.Start(Blink(lamp));
///
/// A task takes its arguments by value and is never a capturing lambda. It does nothing until it is started or awaited,
/// and then runs at once to its first wait.
///
/// g++ 12 destroys some temporaries of a `co_await` expression twice: braced aggregates, the arms of `?:` and lambdas
/// that capture by value. Where those own memory, give them a name on the line before.
namespace quendari {

class Scheduler;

namespace detail {

struct Fiber;

/// What a suspended task is waiting for. The first of these to come true wakes it.
struct WakeCondition {
    bool nextFrame = false;
    double gameSeconds = Never;
    double realSeconds = Never;
    std::function<bool()> predicate;
};

struct PromiseBase {
    Fiber* fiber = nullptr;
    PromiseBase* parent = nullptr;
    std::coroutine_handle<> handle;
    std::exception_ptr error;

    // The coroutine machinery calls these on the promise, so they stay members.
    // NOLINTBEGIN(readability-convert-member-functions-to-static)
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    // NOLINTEND(readability-convert-member-functions-to-static)
    void unhandled_exception() { error = std::current_exception(); }

    void Park(WakeCondition condition);
    float FrameSeconds() const;
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T TakeResult() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void TakeResult() {}
};

} // namespace detail

/// A task that ends with a result. Awaiting it gives that result, or throws what it threw.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::Promise<T> {
        TaskOf get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return TaskOf(*this);
        }
    };

    TaskOf(TaskOf&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    TaskOf& operator=(TaskOf&&) = delete;
    TaskOf(const TaskOf&) = delete;
    TaskOf& operator=(const TaskOf&) = delete;
    ~TaskOf() {
        if (_promise) _promise->handle.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <class Parent>
    bool await_suspend(std::coroutine_handle<Parent> parent) {
        _promise->parent = &parent.promise();
        _promise->fiber = parent.promise().fiber;
        _promise->handle.resume();
        return !_promise->handle.done();
    }

    T await_resume() {
        if (_promise->error) std::rethrow_exception(_promise->error);
        return _promise->TakeResult();
    }

private:
    friend struct detail::Fiber;
    explicit TaskOf(promise_type& promise) : _promise(&promise) {}

    promise_type* _promise;
};

using Task = TaskOf<void>;

/// Waits for the next frame, keeping frames coming, and gives that frame's length in game seconds. While the scheduler
/// is paused no frame comes.
class NextFrame {
public:
    bool await_ready() const noexcept { return false; } // NOLINT(readability-convert-member-functions-to-static)
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        _waiting = &task.promise();
        _waiting->Park({.nextFrame = true});
    }
    float await_resume() const { return _waiting->FrameSeconds(); }

private:
    detail::PromiseBase* _waiting = nullptr;
};

/// Waits in game time, which stands still while the app is paused. Always waits at least one frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(double seconds) : _seconds(seconds) {}
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().Park({.gameSeconds = _seconds});
    }

private:
    double _seconds;
};

/// Waits in real time. Always waits at least one frame.
class RealSeconds : public std::suspend_always {
public:
    explicit RealSeconds(double seconds) : _seconds(seconds) {}
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().Park({.realSeconds = _seconds});
    }

private:
    double _seconds;
};

/// Waits until `predicate` holds, or for at most `timeout` real seconds, and tells whether it holds. Does not wait when
/// it holds already. The predicate is asked around every frame but causes no frames, so the process can sleep; it must
/// have no effects and must not depend on time alone.
class Until {
public:
    explicit Until(std::function<bool()> predicate, double timeout = Never)
        : _predicate(std::move(predicate)), _timeout(timeout) {}

    bool await_ready() const { return _predicate(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().Park({.realSeconds = _timeout, .predicate = [this] { return _predicate(); }});
    }
    bool await_resume() const { return _predicate(); }

private:
    std::function<bool()> _predicate;
    double _timeout;
};

/// Owns running tasks and cancels them when it dies. Declare it after the members that its tasks touch.
class TaskScope {
public:
    explicit TaskScope(Scheduler& scheduler) : _scheduler(scheduler) {}
    ~TaskScope() { Cancel(); }
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    /// Runs `task` to its first wait. An exception that escapes it is logged as an error.
    void Start(Task task);
    /// Calls `action` after `seconds` of game time.
    void After(double seconds, std::function<void()> action);
    /// Destroys every task at its wait. One that is running just now goes on to its next wait first.
    void Cancel();
    bool Busy() const;

private:
    Scheduler& _scheduler;
    std::vector<std::weak_ptr<detail::Fiber>> _fibers;
};

/// The frame's clocks, and the tasks that wait on them. It outlives every TaskScope made from it.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() = default;

    /// Begins a frame `elapsed` real seconds after the last, and resumes the tasks that are due in the order they
    /// began.
    void Tick(double elapsed);
    /// How long the process may sleep: 0 when a task wants the next frame, `Never` when only input can wake one.
    double SecondsToNextWake() const;
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }

    const Clock& GameClock() const { return _game; }
    const Clock& RealClock() const { return _real; }
    /// The step for animations. A stall or a sleep does not make it long.
    float FrameSeconds() const { return _frameSeconds; }

private:
    friend class TaskScope;

    std::vector<std::shared_ptr<detail::Fiber>> _fibers;
    ManualClock _game;
    ManualClock _real;
    float _frameSeconds = 0;
    bool _paused = false;
};

} // namespace quendari
