#pragma once

#include "server/server_clock.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace quendari::server {

/// The groups that a fair queue's tasks are for, and what each has had, without the tasks themselves: the queue names
/// each task by a ticket of its own choosing.
///
/// Every group shares what it is given among the groups below it by their cost: the next task is of the group that
/// has had the least lately, a group that comes back after a pause is counted as having had a little less than the
/// group served last, or what it had itself if that is more, and among groups that have had as much they take turns.
/// Groups that have not been served since they were first seen, or since they were forgotten, wait together in one
/// share beside the others, oldest first, so that however many come new they earn one group's share until each has
/// been served. Groups with nothing waiting are remembered, the most recently busy ones, up to `RememberedGroups`.
/// Each operation costs the logarithm of the number of groups waiting in one group, whatever number has been seen.
/// Not for several threads at once.
class ShareTree {
public:
    using Ticket = std::uint64_t;

    struct Limits {
        std::size_t waitingPerGroup; ///< Tasks that may be refused, waiting in one widest group.
        int runningPerGroup;         ///< Tasks taken from one widest group and not yet done.
        Millis patience;
        std::int64_t lead; ///< How much less than the group served last one that comes back is counted as having had.
    };

    /// The widest group of a task taken and not done, to name once it is done, and only then.
    class Group {
    public:
        Group() = default;

    private:
        friend class ShareTree;
        explicit Group(void* node) : _node(node) {}
        void* _node = nullptr;
    };

    /// A task taken, to be run, or to be refused as late.
    struct Taken {
        Ticket ticket;
        Group group; ///< Not to be named when late.
        bool late = false;
    };

    /// Groups with nothing waiting that are remembered, counted at every depth.
    static constexpr std::size_t RememberedGroups = 16'384;

    explicit ShareTree(Limits limits);
    ShareTree(const ShareTree&) = delete;
    ShareTree& operator=(const ShareTree&) = delete;
    ~ShareTree();

    /// `path` runs from the widest group to the address, and is never empty. `cost` is what serving the task takes,
    /// in any unit. When the task `mayBeRefused` and its widest group has its fill waiting, one task of that group is
    /// refused, and its ticket given back: the oldest that may be refused of the branch that holds most waiting at
    /// each depth, or, when that branch is the task's own all the way down, the task itself, which is then not added.
    std::optional<Ticket> Add(std::span<const std::string> path, Ticket ticket, std::int64_t cost, Millis now,
                              bool mayBeRefused);
    /// The oldest task that may be refused and has waited its patience, as late; otherwise the next of a group that
    /// may run another. None when there is neither.
    std::optional<Taken> Take(Millis now);
    /// A task that `Take` gave, not as late, is done.
    void Done(Group group);
    /// When the oldest waiting task that may be refused grows late; none while no such task waits.
    std::optional<Millis> NextLate() const;
    /// The groups held, at every depth: those with tasks waiting or running, and those remembered.
    std::size_t Groups() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace quendari::server
