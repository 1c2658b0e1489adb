#include "server/worker_threads.hpp"

#include "server/origin.hpp"
#include "server/store/database.hpp"

#include <sys/resource.h>
#include <unistd.h>

namespace quendari::server {
namespace {

using namespace std::chrono_literals;

/// SQLite has one writer at a time, so further threads would only wait for each other. Its readers do not wait for
/// the writer, nor for each other.
constexpr int SqliteThreads = 1;
constexpr int PostgresThreads = 4;
constexpr int LoadThreads = 2;
constexpr int PasswordThreads = 2;
/// Reading a request of the largest size takes a few milliseconds.
constexpr int ChoreThreads = 2;
constexpr int StorageNiceness = 1;
constexpr int ChoreNiceness = 1;
constexpr int PasswordNiceness = 5;

/// A device gives up on a request after 10 s; one refused as busy sooner can try again, or tell its player.
constexpr Millis Patience = 3s;
/// A connection has one request in hand, so this is also how many connections of one network are served at once.
constexpr std::size_t WaitingPerNetwork = 64;
/// What any task costs beside the bytes that it reads, to share the lanes by.
constexpr std::int64_t TaskCost = 16 << 10;
/// The group of the server's own jobs. No network is written without its length.
const std::string OwnJobs[] = {""};

void LowerThreadPriority(int niceness) {
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + niceness);
}

} // namespace

/// Half the threads of a lane at most are one network's, so that the rest are free for whoever comes next.
template <class Task>
WorkerThreads::Turns<Task>::Turns(int threads)
    : queue({WaitingPerNetwork, std::max(1, threads / 2), Patience, TaskCost}), threads(threads) {}

WorkerThreads::WorkerThreads(const std::string& database, const ServerClock& clock, Deliver deliver)
    : _clock(clock), _deliver(std::move(deliver)), _storage(IsPostgresUrl(database) ? PostgresThreads : SqliteThreads),
      _loads(LoadThreads), _passwords(PasswordThreads), _chores(ChoreThreads) {
    Start(_storage, StorageNiceness, database);
    Start(_loads, StorageNiceness, database);
    Start(_passwords, PasswordNiceness, database);
    for (int i = 0; i < _chores.threads; ++i) {
        _threads.emplace_back([this](const std::stop_token& stop) {
            LowerThreadPriority(ChoreNiceness);
            while (const auto taken = Next(_chores, stop)) {
                Finished(taken->task());
                Done(_chores, taken->group);
            }
        });
    }
}

void WorkerThreads::Submit(Lane lane, Job job) {
    Push(LaneOf(lane), OwnJobs, 0, Entry{std::move(job), {}}, false);
}

void WorkerThreads::Submit(Lane lane, const Origin& origin, std::size_t bytes, Job job, Chore busy) {
    if (const auto refused = Push(LaneOf(lane), QueuePath(origin), bytes, Entry{std::move(job), std::move(busy)}, true))
        Finished(refused->busy());
}

void WorkerThreads::Submit(const Origin& origin, std::size_t bytes, Chore chore) {
    Push(_chores, QueuePath(origin), bytes, std::move(chore), false);
}

void WorkerThreads::Stop() {
    _threads.clear();
}

WorkerThreads::Turns<WorkerThreads::Entry>& WorkerThreads::LaneOf(Lane lane) {
    switch (lane) {
    case Lane::Storage: return _storage;
    case Lane::Loads: return _loads;
    case Lane::Passwords: return _passwords;
    }
    std::abort();
}

template <class Task>
std::optional<Task> WorkerThreads::Push(Turns<Task>& turns, std::span<const std::string> path, std::size_t bytes,
                                        Task task, bool mayBeRefused) {
    const std::scoped_lock lock(turns.mutex);
    const auto cost = static_cast<std::int64_t>(bytes) + TaskCost;
    std::optional<Task> refused = turns.queue.Push(path, std::move(task), cost, _clock.Steady(), mayBeRefused);
    if (!refused) Changed(turns);
    return refused;
}

void WorkerThreads::Start(Turns<Entry>& turns, int niceness, const std::string& database) {
    for (int i = 0; i < turns.threads; ++i) {
        _threads.emplace_back(
            [this, &turns, niceness, connection = OpenDatabase(database)](const std::stop_token& stop) {
                LowerThreadPriority(niceness);
                while (const auto taken = Next(turns, stop)) {
                    if (taken->late) {
                        Finished(taken->task.busy());
                        continue;
                    }
                    Finished(taken->task.job(*connection));
                    Done(turns, taken->group);
                }
            });
    }
}

template <class Task>
std::optional<typename FairQueue<Task>::Taken> WorkerThreads::Next(Turns<Task>& turns, const std::stop_token& stop) {
    std::unique_lock lock(turns.mutex);
    while (!stop.stop_requested()) {
        const Millis now = _clock.Steady();
        if (auto taken = turns.queue.Pop(now)) return taken;
        // Sleeps until a task comes or is done, or until the oldest that may be refused has waited its patience.
        const auto changed = [&turns, seen = turns.changes] { return turns.changes != seen; };
        if (const std::optional<Millis> late = turns.queue.NextLate())
            turns.changed.wait_for(lock, stop, *late - now, changed);
        else
            turns.changed.wait(lock, stop, changed);
    }
    return std::nullopt;
}

template <class Task>
void WorkerThreads::Done(Turns<Task>& turns, ShareTree::Group group) {
    const std::scoped_lock lock(turns.mutex);
    turns.queue.Done(group);
    // Another network's task may have been waiting for this one's.
    Changed(turns);
}

template <class Task>
void WorkerThreads::Changed(Turns<Task>& turns) {
    ++turns.changes;
    turns.changed.notify_one();
}

void WorkerThreads::Finished(Completion completion) const {
    if (completion) _deliver(std::move(completion));
}

} // namespace quendari::server
