#include "server/worker_threads.hpp"

#include "server/store/database.hpp"

#include <sys/resource.h>
#include <unistd.h>

namespace quendari::server {
namespace {

/// SQLite has one writer at a time, so further threads would only wait for each other.
constexpr int SqliteThreads = 1;
constexpr int PostgresThreads = 4;
constexpr int PasswordThreads = 2;
constexpr int StorageNiceness = 1;
constexpr int PasswordNiceness = 5;

void LowerThreadPriority(int niceness) {
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + niceness);
}

} // namespace

WorkerThreads::WorkerThreads(const std::string& database, Deliver deliver) : _deliver(std::move(deliver)) {
    Start(_storage, IsPostgresUrl(database) ? PostgresThreads : SqliteThreads, StorageNiceness, database);
    Start(_passwords, PasswordThreads, PasswordNiceness, database);
}

void WorkerThreads::Submit(Lane lane, Job job) {
    Queue& queue = lane == Lane::Storage ? _storage : _passwords;
    const std::scoped_lock lock(queue.mutex);
    queue.jobs.push_back(std::move(job));
    queue.filled.notify_one();
}

void WorkerThreads::Stop() {
    _threads.clear();
}

void WorkerThreads::Start(Queue& queue, int threads, int niceness, const std::string& database) {
    for (int i = 0; i < threads; ++i) {
        _threads.emplace_back(
            [this, &queue, niceness, connection = OpenDatabase(database)](const std::stop_token& stop) {
                LowerThreadPriority(niceness);
                Serve(queue, *connection, stop);
            });
    }
}

void WorkerThreads::Serve(Queue& queue, Database& database, const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(queue.mutex);
        if (!queue.filled.wait(lock, stop, [&] { return !queue.jobs.empty(); })) return;
        const Job job = std::move(queue.jobs.front());
        queue.jobs.pop_front();
        lock.unlock();
        if (Completion completion = job(database)) _deliver(std::move(completion));
    }
}

} // namespace quendari::server
