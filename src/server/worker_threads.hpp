#pragma once

#include "server/queue/fair_queue.hpp"
#include "server/workers.hpp"

#include <condition_variable>
#include <cstdint>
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
    void Submit(Lane lane, const Origin& origin, std::size_t bytes, Job job, Chore busy) override;
    void Submit(const Origin& origin, std::size_t bytes, Chore chore) override;
    /// Waits for the running jobs and forgets the queued ones.
    void Stop();

private:
    struct Entry {
        Job job;
        Chore busy;
    };

    /// The tasks of one lane, in turns, and the threads that take them.
    template <class Task>
    struct Turns {
        explicit Turns(int threads);

        std::mutex mutex;
        std::condition_variable_any changed;
        /// Counts the tasks that came and were done, so that a thread that wakes knows whether to look again.
        std::uint64_t changes = 0;
        FairQueue<Task> queue;
        const int threads;
    };

    Turns<Entry>& LaneOf(Lane lane);
    /// Gives back a task that was refused.
    template <class Task>
    std::optional<Task> Push(Turns<Task>& turns, std::span<const std::string> path, std::size_t bytes, Task task,
                             bool mayBeRefused);
    void Start(Turns<Entry>& turns, int niceness, const std::string& database);
    /// Waits for a task; none once the thread is asked to stop.
    template <class Task>
    std::optional<typename FairQueue<Task>::Taken> Next(Turns<Task>& turns, const std::stop_token& stop);
    template <class Task>
    static void Done(Turns<Task>& turns, ShareTree::Group group);
    /// Wakes a thread, with the lane's lock held.
    template <class Task>
    static void Changed(Turns<Task>& turns);
    void Finished(Completion completion) const;

    const ServerClock& _clock;
    Deliver _deliver;
    Turns<Entry> _storage;
    Turns<Entry> _loads;
    Turns<Entry> _passwords;
    Turns<Chore> _chores;
    std::vector<std::jthread> _threads;
};

} // namespace quendari::server
