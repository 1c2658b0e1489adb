#pragma once

#include <functional>

namespace quendari::server {

class Database;

/// Hashing a password takes a thousand times longer than anything else, so it queues apart.
enum class Lane { Storage, Passwords };

/// Runs whatever may block, away from the network thread.
class Workers {
public:
    /// Runs on the network thread once its job is done. May be empty.
    using Completion = std::function<void()>;
    /// Runs on a worker, with that worker's own connection. It must not throw.
    using Job = std::function<Completion(Database&)>;
    /// Runs on a worker that has no connection. It must not throw.
    using Chore = std::function<Completion()>;

    virtual ~Workers() = default;
    /// Either may be called from any thread, a job's own included. The completion never runs before this returns.
    virtual void Submit(Lane lane, Job job) = 0;
    /// For work that needs no database, such as reading a request. Its threads and queue are its own, so that neither
    /// lane waits behind it, nor it behind them.
    virtual void Submit(Chore chore) = 0;
};

} // namespace quendari::server
