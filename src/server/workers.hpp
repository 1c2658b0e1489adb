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

    virtual ~Workers() = default;
    /// The completion never runs before this returns.
    virtual void Submit(Lane lane, Job job) = 0;
};

} // namespace quendari::server
