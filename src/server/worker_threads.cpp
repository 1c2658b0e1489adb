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
/// Reading a request of the largest size takes a few milliseconds.
constexpr int ChoreThreads = 2;
constexpr int StorageNiceness = 1;
constexpr int ChoreNiceness = 1;
constexpr int PasswordNiceness = 5;

void LowerThreadPriority(int niceness) {
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + niceness);
}

} // namespace

template <class Task>
void WorkerThreads::Queue<Task>::Push(Task task) {
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
    filled.notify_one();
}

template <class Task>
std::optional<Task> WorkerThreads::Queue<Task>::Pop(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    if (stop.stop_requested() || !filled.wait(lock, stop, [&] { return !tasks.empty(); })) return std::nullopt;
    std::optional<Task> task(std::move(tasks.front()));
    tasks.pop_front();
    return task;
}

WorkerThreads::WorkerThreads(const std::string& database, Deliver deliver) : _deliver(std::move(deliver)) {
    Start(_storage, IsPostgresUrl(database) ? PostgresThreads : SqliteThreads, StorageNiceness, database);
    Start(_passwords, PasswordThreads, PasswordNiceness, database);
    for (int i = 0; i < ChoreThreads; ++i) {
        _threads.emplace_back([this](const std::stop_token& stop) {
            LowerThreadPriority(ChoreNiceness);
            while (const std::optional<Chore> chore = _chores.Pop(stop)) Finished((*chore)());
        });
    }
}

void WorkerThreads::Submit(Lane lane, Job job) {
    (lane == Lane::Storage ? _storage : _passwords).Push(std::move(job));
}

void WorkerThreads::Submit(Chore chore) {
    _chores.Push(std::move(chore));
}

void WorkerThreads::Stop() {
    _threads.clear();
}

void WorkerThreads::Start(Queue<Job>& queue, int threads, int niceness, const std::string& database) {
    for (int i = 0; i < threads; ++i) {
        _threads.emplace_back(
            [this, &queue, niceness, connection = OpenDatabase(database)](const std::stop_token& stop) {
                LowerThreadPriority(niceness);
                while (const std::optional<Job> job = queue.Pop(stop)) Finished((*job)(*connection));
            });
    }
}

void WorkerThreads::Finished(Completion completion) const {
    if (completion) _deliver(std::move(completion));
}

} // namespace quendari::server
