#pragma once

#include <cstddef>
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
    /// The server's own job, which always runs. All of them together share the lane as one network does.
    virtual void Submit(Lane lane, Job job) = 0;
    /// A job for a client at `origin`, for a request of `bytes`. Networks share each lane by the bytes of their
    /// requests, and within a network its addresses take turns, so that one holding many addresses is served no more
    /// than one holding a single address, and a player who asks for little is served at once beside strangers who ask
    /// for much. A job that cannot start within a few seconds, or whose network already has its fill waiting, is not
    /// run: `busy` answers it instead.
    virtual void Submit(Lane lane, const Origin& origin, std::size_t bytes, Job job, Chore busy) = 0;
    /// For work that needs no database, such as reading a request of `bytes` from `origin`. Its threads and queue are
    /// its own, so that neither lane waits behind it, nor it behind them; networks share it as they share the lanes.
    virtual void Submit(const Origin& origin, std::size_t bytes, Chore chore) = 0;
};

} // namespace quendari::server
