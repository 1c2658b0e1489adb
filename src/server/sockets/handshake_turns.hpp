#pragma once

#include "server/origin.hpp"
#include "server/queue/fair_queue.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>

namespace quendari::server {

/// The steps of TLS handshakes that are ready for the key exchanges and signatures, taken by the handshake threads in
/// turns by network, as the workers' lanes are: a provider's network gets one network's share of the threads, and at
/// most half of them at once, whatever number of addresses or narrower networks it handshakes from. A step waits only
/// so long, and a network only has so many waiting; beyond that the handshake of its heaviest branch is dropped. For
/// any thread.
class HandshakeTurns {
public:
    /// Takes a step of a handshake, or drops the handshake when `late`.
    using Step = std::function<void(bool late)>;
    using Taken = FairQueue<Step>::Taken;

    HandshakeTurns(const ServerClock& clock, int threads);

    /// When the widest network of `origin` has its fill of steps waiting, one step of it is taken at once as late, as
    /// the queue picks it: `step` itself, or one of that network's branch that holds most waiting. Outside the lock.
    void Push(const Origin& origin, Step step);
    /// Waits for the next step to take, or one that has waited too long; none once `stop` is asked. With `stop` asked
    /// already, gives what is ready without waiting.
    std::optional<Taken> Next(const std::stop_token& stop);
    /// A step that `Next` gave, not as late, has been taken.
    void Done(FairQueue<Step>::Group group);
    /// Takes steps until `stop` is asked.
    void Serve(const std::stop_token& stop);

private:
    const ServerClock& _clock;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    FairQueue<Step> _queue;
};

} // namespace quendari::server
