/*
 * Checks coroutine tasks, the scheduler that resumes them, and signals. A scope starts a task,
 * which runs at once up to its first wait; ticks then resume it, and the end of a child resumes
 * the parent that awaits it. The small coroutines at the top report through pointers, so what
 * these point to has to outlive the task.
 */
#include "base/hold.hpp"
#include "base/signal.hpp"
#include "base/task.hpp"
#include "support/base/captured_log.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

TaskOf<int> Twice(int value, bool wait) {
    if (wait) co_await NextFrame();
    if (value < 0) throw std::runtime_error("negative");
    co_return value * 2;
}

Task Sum(int count, bool wait, int* total) {
    for (int i = 0; i < count; ++i) *total += co_await Twice(1, wait);
}

Task Fail() {
    co_await Twice(-1, true);
}

Task HoldUntil(Holds* holds, const bool* done) {
    const Hold hold = holds->Take();
    co_await Until([&] { return *done; });
}

Task CancelOwnScope(TaskScope* scope, int* steps) {
    co_await NextFrame();
    scope->Cancel();
    // A task that cancels its own scope still runs on to its next wait, so this step counts and
    // the one after that wait does not.
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

struct Tasks : testing::Test {
    Scheduler scheduler;
    TaskScope scope{scheduler};
};

TEST_F(Tasks, ChildrenRunAtOnceAndResumeTheirParentInTheSameFrame) {
    int total = 0;
    scope.Start(Sum(100'000, false, &total));
    // None of these children waits, so the whole sum is done inside Start, and so many resumptions
    // in a row must not pile up on the stack.
    EXPECT_EQ(total, 200'000);

    total = 0;
    scope.Start(Sum(2, true, &total));
    scheduler.Tick(0.01);
    // One tick ends the first child, lets the parent add 2 and starts the second child, whose own
    // wait lasts until the next tick.
    EXPECT_EQ(total, 2);
    scheduler.Tick(0.01);
    EXPECT_EQ(total, 4);
    EXPECT_FALSE(scope.Busy());
}

TEST_F(Tasks, AnEscapingExceptionIsLogged) {
    const CapturedLog log;
    scope.Start(Fail());
    scheduler.Tick(0.01);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(scope.Busy());
}

TEST_F(Tasks, WaitsLetTheProcessSleepAndGameTimeStopsWhilePaused) {
    Holds holds;
    bool done = false;
    scope.Start(HoldUntil(&holds, &done));
    EXPECT_EQ(scheduler.SecondsToNextWake(), Never);

    int total = 0;
    scope.Start(Sum(1, true, &total));
    scope.After(2, [&] { done = true; });
    scheduler.SetPaused(true);
    EXPECT_EQ(scheduler.SecondsToNextWake(), Never) << "an animation keeps a hidden window awake";
    scheduler.Tick(10);
    EXPECT_EQ(total, 0);
    scheduler.SetPaused(false);
    EXPECT_EQ(scheduler.SecondsToNextWake(), 0);
    scheduler.Tick(0);
    EXPECT_EQ(total, 2);
    // The ten paused seconds did not count, so the full two are still to go.
    EXPECT_EQ(scheduler.SecondsToNextWake(), 2);

    scheduler.Tick(2);
    EXPECT_LT(scheduler.FrameSeconds(), 0.02f);
    // The timer has just set done, so a further frame is due at once in which the waiting task can
    // see it and let go of its hold.
    EXPECT_EQ(scheduler.SecondsToNextWake(), 0);
    scheduler.Tick(0);
    EXPECT_FALSE(holds.Held());
}

TEST_F(Tasks, CancellingReleasesWhatATaskHoldsEvenFromInsideIt) {
    Holds holds;
    const bool never = false;
    int steps = 0;
    scope.Start(HoldUntil(&holds, &never));
    scope.Start(CancelOwnScope(&scope, &steps));
    EXPECT_TRUE(holds.Held());
    scheduler.Tick(0.01);
    scheduler.Tick(0.01);
    EXPECT_FALSE(holds.Held());
    EXPECT_EQ(steps, 1);
}

TEST(Signals, HandlersMayConnectAndDisconnectWhileBeingCalled) {
    Signal<char> signal;
    std::string calls;
    Subscription first;
    Subscription second;
    first = signal.Connect([&](char) {
        // The handler goes on using its captures after this, so the signal must keep it alive
        // until it returns.
        first.reset();
        second.reset();
        signal.Listen([&](char c) { calls += c; });
        calls += '1';
    });
    second = signal.Connect([&](char) { calls += '2'; });
    signal.Emit('a');
    signal.Emit('b');
    EXPECT_EQ(calls, "1b");
}

} // namespace
} // namespace quendari
