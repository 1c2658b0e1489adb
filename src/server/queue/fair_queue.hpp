#pragma once

#include "server/queue/share_tree.hpp"

#include <cassert>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendari::server {

/// Tasks served by whom they are for, not by when they came, as `ShareTree` shares them out: by their cost between the
/// widest groups, and again within each group between the groups below it, down to one address. Groups never seen
/// together have one group's share until each has been served, so that coming from ever more networks earns no more
/// than coming from one. When a widest group has too many waiting already, a task that may be refused is given back
/// instead of waiting: the newcomer itself, or one from the branch of that group that holds most waiting, so that a
/// provider's heaviest customer is refused rather than its others. A task is given back as late once it has waited
/// too long. Not for several threads at once.
template <class Task>
class FairQueue {
public:
    using Limits = ShareTree::Limits;
    using Group = ShareTree::Group;

    /// Taken to be run, or to be refused as late.
    struct Taken {
        Task task;
        Group group; ///< To name once the task is done, when not late.
        bool late = false;
    };

    explicit FairQueue(Limits limits) : _shares(limits) {}

    /// `path` runs from the widest group to the address, and is never empty. `cost` is what serving the task takes,
    /// in any unit. When its widest group has its fill waiting and `task` `mayBeRefused`, gives back the task refused
    /// to make room, `task` or another of that group, as `ShareTree::Add` picks it.
    std::optional<Task> Push(std::span<const std::string> path, Task task, std::int64_t cost, Millis now,
                             bool mayBeRefused) {
        assert(!path.empty());
        ShareTree::Ticket ticket = _tasks.size();
        if (_free.empty()) {
            _tasks.emplace_back(std::move(task));
        } else {
            ticket = _free.back();
            _free.pop_back();
            _tasks[ticket].emplace(std::move(task));
        }
        if (const std::optional<ShareTree::Ticket> refused = _shares.Add(path, ticket, cost, now, mayBeRefused))
            return Release(*refused);
        return std::nullopt;
    }

    /// The oldest task that may be refused and has waited its patience, as late; otherwise the next of a group that
    /// may run another. None when there is neither.
    std::optional<Taken> Pop(Millis now) {
        std::optional<ShareTree::Taken> taken = _shares.Take(now);
        if (!taken) return std::nullopt;
        return Taken{Release(taken->ticket), taken->group, taken->late};
    }

    /// A task that `Pop` gave, not as late, is done.
    void Done(Group group) { _shares.Done(group); }

    /// When `Pop` would next give a task as late if nothing else changed; none while no task that may be refused
    /// waits.
    std::optional<Millis> NextLate() const { return _shares.NextLate(); }

    /// The groups held, at every depth, waiting or remembered.
    std::size_t Groups() const { return _shares.Groups(); }

private:
    /// Gives back the task of `ticket`, whose slot serves the next that comes.
    Task Release(ShareTree::Ticket ticket) {
        std::optional<Task>& slot = _tasks[ticket];
        Task task = std::move(*slot);
        slot.reset();
        _free.push_back(ticket);
        return task;
    }

    ShareTree _shares;
    /// By ticket. A slot of a task taken is given to the next that comes.
    std::vector<std::optional<Task>> _tasks;
    std::vector<ShareTree::Ticket> _free;
};

} // namespace quendari::server
