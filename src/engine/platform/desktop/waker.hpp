#pragma once

#include <thread>

namespace quendari::platform {

/// Ends the loop's sleep for WakeMainLoop, SIGTERM, SIGINT and SIGUSR1. A signal handler may not call SDL, so all of
/// them post a semaphore, and a thread of this class turns that into an SDL event. One at a time.
class Waker {
public:
    Waker();
    ~Waker();
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;

    /// From now on those signals are requests. One that comes before the loop runs waits for it.
    static void CatchSignals();

    /// Each is true once after its signal.
    [[nodiscard]] static bool TakeQuitRequest();
    [[nodiscard]] static bool TakeDescribeRequest();

private:
    std::jthread _thread;
};

} // namespace quendari::platform
