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
/// How long a thread that has nothing to start waits before it looks for jobs that have waited too long.
constexpr Millis LateCheck = 100ms;
/// The group of the server's own jobs. No network is written without its length.
const std::string OwnJobs[] = {""};

void LowerThreadPriority(int niceness) {
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + niceness);
}

} // namespace

/// Half the threads of a lane at most are one network's, so that the rest are free for whoever comes next.
WorkerThreads::Turns::Turns(int threads)
    : queue({WaitingPerNetwork, std::max(1, threads / 2), Patience}), threads(threads) {}

WorkerThreads::WorkerThreads(const std::string& database, const ServerClock& clock, Deliver deliver)
    : _clock(clock), _deliver(std::move(deliver)), _storage(IsPostgresUrl(database) ? PostgresThreads : SqliteThreads),
      _loads(LoadThreads), _passwords(PasswordThreads) {
    Start(_storage, StorageNiceness, database);
    Start(_loads, StorageNiceness, database);
    Start(_passwords, PasswordNiceness, database);
    for (int i = 0; i < ChoreThreads; ++i) {
        _threads.emplace_back([this](const std::stop_token& stop) {
            LowerThreadPriority(ChoreNiceness);
            for (;;) {
                std::unique_lock lock(_chores.mutex);
                if (!_chores.filled.wait(lock, stop, [&] { return !_chores.tasks.empty(); })) return;
                const Chore chore = std::move(_chores.tasks.front());
                _chores.tasks.pop_front();
                lock.unlock();
                Finished(chore());
            }
        });
    }
}

void WorkerThreads::Submit(Lane lane, Job job) {
    Push(LaneOf(lane), OwnJobs, {std::move(job), {}}, false);
}

void WorkerThreads::Submit(Lane lane, const Origin& origin, Job job, Chore busy) {
    std::vector<std::string> path(origin.prefixes.rbegin(), origin.prefixes.rend());
    path.push_back(origin.address);
    Push(LaneOf(lane), path, {std::move(job), std::move(busy)}, true);
}

void WorkerThreads::Submit(Chore chore) {
    const std::scoped_lock lock(_chores.mutex);
    _chores.tasks.push_back(std::move(chore));
    _chores.filled.notify_one();
}

void WorkerThreads::Stop() {
    _threads.clear();
}

WorkerThreads::Turns& WorkerThreads::LaneOf(Lane lane) {
    switch (lane) {
    case Lane::Storage: return _storage;
    case Lane::Loads: return _loads;
    case Lane::Passwords: return _passwords;
    }
    std::abort();
}

void WorkerThreads::Push(Turns& turns, std::span<const std::string> path, Entry entry, bool mayBeRefused) {
    std::optional<Entry> refused;
    {
        const std::scoped_lock lock(turns.mutex);
        refused = turns.queue.Push(path, std::move(entry), _clock.Steady(), mayBeRefused);
        if (!refused) turns.changed.notify_one();
    }
    if (refused) Finished(refused->busy());
}

void WorkerThreads::Start(Turns& turns, int niceness, const std::string& database) {
    for (int i = 0; i < turns.threads; ++i) {
        _threads.emplace_back(
            [this, &turns, niceness, connection = OpenDatabase(database)](const std::stop_token& stop) {
                LowerThreadPriority(niceness);
                while (std::optional<FairQueue<Entry>::Taken> taken = Next(turns, stop)) {
                    if (taken->late) {
                        Finished(taken->task.busy());
                        continue;
                    }
                    Finished(taken->task.job(*connection));
                    const std::scoped_lock lock(turns.mutex);
                    turns.queue.Done(taken->group);
                    // Another network's job may have been waiting for this one's.
                    turns.changed.notify_one();
                }
            });
    }
}

std::optional<FairQueue<WorkerThreads::Entry>::Taken> WorkerThreads::Next(Turns& turns, const std::stop_token& stop) {
    std::unique_lock lock(turns.mutex);
    std::optional<FairQueue<Entry>::Taken> taken;
    const auto found = [&] { return (taken = turns.queue.Pop(_clock.Steady())).has_value(); };
    while (!stop.stop_requested())
        if (turns.changed.wait_for(lock, stop, LateCheck, found)) return taken;
    return std::nullopt;
}

void WorkerThreads::Finished(Completion completion) const {
    if (completion) _deliver(std::move(completion));
}

} // namespace quendari::server
