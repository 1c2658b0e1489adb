#pragma once

#include "server/workers.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quendari::server {

/// Workers on threads of their own, below the network thread's priority.
class WorkerThreads final : public Workers {
public:
    /// Hands a completion to the network thread. Called from the workers.
    using Deliver = std::function<void(Completion)>;

    /// Opens one connection for each thread; throws `DatabaseError` when that fails.
    WorkerThreads(const std::string& database, Deliver deliver);

    void Submit(Lane lane, Job job) override;
    /// Waits for the running jobs and forgets the queued ones.
    void Stop();

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable_any filled;
        std::deque<Job> jobs;
    };

    void Start(Queue& queue, int threads, int niceness, const std::string& database);
    void Serve(Queue& queue, Database& database, const std::stop_token& stop);

    Deliver _deliver;
    Queue _storage;
    Queue _passwords;
    std::vector<std::jthread> _threads;
};

} // namespace quendari::server
