#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quendari::ui {

/// A timer. Its element owns it, so it keeps its place in time while the element is off the screen.
struct TimerState {
    /// Is given `age`, and returns whether to go on.
    std::function<bool(double)> action;
    double due = 0;
    double interval = 0;
    /// Seconds counted since the first tick. The time before that tick is not counted: it may have been a long sleep.
    double age = 0;
    /// Changes when the element leaves its panel, which voids its entry in the queue.
    unsigned enrolment = 0;
    bool counting = false;
    bool paused = false;
    bool ended = false;
};

/// Runs the timers of the elements that are on a screen, in the order they came.
class TimerQueue {
public:
    void Enrol(const std::shared_ptr<TimerState>& timer);
    static void Withdraw(TimerState& timer);

    /// A timer enrolled during a tick first runs in the next.
    void Tick(double elapsed);
    /// Infinite when no timer is running.
    [[nodiscard]] double SecondsUntilDue() const;

private:
    struct Entry {
        std::weak_ptr<TimerState> timer;
        unsigned enrolment = 0;

        [[nodiscard]] std::shared_ptr<TimerState> Lock() const;
    };

    std::vector<Entry> _entries;
};

} // namespace quendari::ui
