#pragma once

#include <functional>

namespace quendari::server {

class Database;
struct Origin;

/// Hashing a password takes a thousand times longer than anything else, so it queues apart; and loads, which write
/// next to nothing, run on connections of their own, so that they wait neither behind writes nor behind each other.
enum class Lane { Storage, Loads, Passwords };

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
    /// Any of these may be called from any thread, a job's own included. The completion never runs before it returns.
    ///
    /// The server's own job, which always runs. All of them together take one turn beside each network's.
    virtual void Submit(Lane lane, Job job) = 0;
    /// A job for a client at `origin`. Networks take turns, and within them their addresses, so that one holding
    /// many addresses is served no more often than one holding a single address. A job that cannot start within a
    /// few seconds, or whose network already has its fill waiting, is not run: `busy` answers it instead.
    virtual void Submit(Lane lane, const Origin& origin, Job job, Chore busy) = 0;
    /// For work that needs no database, such as reading a request. Its threads and queue are its own, so that neither
    /// lane waits behind it, nor it behind them.
    virtual void Submit(Chore chore) = 0;
};

} // namespace quendari::server
