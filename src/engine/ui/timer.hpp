#pragma once

#include <memory>

namespace quendari::ui {

struct TimerState;

/// Controls a timer that an element owns. Dropping it leaves the timer running; once the timer has ended or its element
/// is gone, every call does nothing. All are safe from inside the timer's own action.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<TimerState> state) : _state(std::move(state)) {}

    void Pause();
    void Resume();
    void Cancel();
    [[nodiscard]] bool IsRunning() const;

private:
    std::weak_ptr<TimerState> _state;
};

} // namespace quendari::ui
