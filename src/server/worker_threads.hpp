#pragma once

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
    WorkerThreads(const std::string& database, Deliver deliver);

    void Submit(Lane lane, Job job) override;
    void Submit(Chore chore) override;
    /// Waits for the running jobs and forgets the queued ones.
    void Stop();

private:
    template <class Task>
    struct Queue {
        std::mutex mutex;
        std::condition_variable_any filled;
        std::deque<Task> tasks;

        void Push(Task task);
        /// Waits for a task; none once the thread is asked to stop.
        std::optional<Task> Pop(const std::stop_token& stop);
    };

    void Start(Queue<Job>& queue, int threads, int niceness, const std::string& database);
    void Finished(Completion completion) const;

    Deliver _deliver;
    Queue<Job> _storage;
    Queue<Job> _passwords;
    Queue<Chore> _chores;
    std::vector<std::jthread> _threads;
};

} // namespace quendari::server
