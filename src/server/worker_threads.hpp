#pragma once

#include "server/fair_queue.hpp"
#include "server/workers.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quendari::server {

/// Workers on threads of their own, below the network thread's priority.
class WorkerThreads final : public Workers {
public:
    /// Hands a completion to the network thread. Called from the workers.
    using Deliver = std::function<void(Completion)>;

    /// Opens one connection for each thread of the lanes; throws `DatabaseError` when that fails.
    WorkerThreads(const std::string& database, const ServerClock& clock, Deliver deliver);

    void Submit(Lane lane, Job job) override;
    void Submit(Lane lane, const Origin& origin, Job job, Chore busy) override;
    void Submit(Chore chore) override;
    /// Waits for the running jobs and forgets the queued ones.
    void Stop();

private:
    struct Entry {
        Job job;
        Chore busy;
    };

    /// The jobs of one lane, in turns.
    struct Turns {
        explicit Turns(int threads);

        std::mutex mutex;
        std::condition_variable_any changed;
        FairQueue<Entry> queue;
        const int threads;
    };

    struct Chores {
        std::mutex mutex;
        std::condition_variable_any filled;
        std::deque<Chore> tasks;
    };

    Turns& LaneOf(Lane lane);
    void Push(Turns& turns, std::span<const std::string> path, Entry entry, bool mayBeRefused);
    void Start(Turns& turns, int niceness, const std::string& database);
    /// Waits for a job; none once the thread is asked to stop.
    std::optional<FairQueue<Entry>::Taken> Next(Turns& turns, const std::stop_token& stop);
    void Finished(Completion completion) const;

    const ServerClock& _clock;
    Deliver _deliver;
    Turns _storage;
    Turns _loads;
    Turns _passwords;
    Chores _chores;
    std::vector<std::jthread> _threads;
};

} // namespace quendari::server
