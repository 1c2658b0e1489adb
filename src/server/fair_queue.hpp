#pragma once

#include "server/server_clock.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>

namespace quendari::server {

/// Tasks served by whom they are for, not by when they came. The widest groups share the work by its cost: the next
/// task is of the group that has had the least lately, and a group that comes back after a pause is counted as having
/// had a little less than the busiest have, or what it had itself if that is more: it goes first, but neither idling
/// nor coming from many addresses earns more than a share. Within a group, the groups below it take turns, down to one
/// address. A task that may be refused is given back, instead of waiting, when its widest group has too many waiting
/// already, and as late once it has waited too long. Not for several threads at once.
template <class Task>
class FairQueue {
public:
    struct Limits {
        std::size_t waitingPerGroup; ///< Tasks that may be refused, waiting in one widest group.
        int runningPerGroup;         ///< Tasks taken from one widest group and not yet done.
        Millis patience;
        std::int64_t lead; ///< How much less than the busiest a group that comes back is counted as having had.
    };

    /// Taken to be run, or to be refused as late.
    struct Taken {
        Task task;
        std::string group; ///< The widest group, to name once the task is done.
        bool late = false;
    };

    explicit FairQueue(Limits limits) : _limits(limits) {}

    /// `path` runs from the widest group to the address, and is never empty. `cost` is what serving the task takes,
    /// in any unit. Gives back a task that `mayBeRefused` when its group has its fill waiting.
    std::optional<Task> Push(std::span<const std::string> path, Task task, std::int64_t cost, Millis now,
                             bool mayBeRefused) {
        assert(!path.empty());
        std::unique_ptr<Group>& top = _top.below[path.front()];
        if (mayBeRefused && top && top->waiting >= _limits.waitingPerGroup) return task;
        if (!top) {
            top = std::make_unique<Group>(Group{.key = path.front(), .above = &_top});
            top->used = _clock - _limits.lead;
            if (const auto remembered = _used.find(top->key); remembered != _used.end()) {
                top->used = std::max(top->used, remembered->second);
                _used.erase(remembered);
            }
            top->order = ++_orders;
            _ready.emplace(top->used, top->order, top->key);
        }
        ++_top.waiting;
        Group* group = top.get();
        for (const std::string& key : path.subspan(1)) {
            std::unique_ptr<Group>& below = group->below[key];
            if (!below) below = std::make_unique<Group>(Group{.key = key, .above = group});
            if (below->waiting == 0) group->turns.push_back(key);
            ++group->waiting;
            group = below.get();
        }
        ++group->waiting;
        _arrivals.push_back({std::move(task), cost, now, mayBeRefused, group});
        group->tasks.push_back(std::prev(_arrivals.end()));
        return std::nullopt;
    }

    /// The oldest task that has waited its patience, as late; otherwise the next of a group that may run another.
    /// None when there is neither.
    std::optional<Taken> Pop(Millis now) {
        for (auto arrival = _arrivals.begin(); arrival != _arrivals.end() && now - arrival->since >= _limits.patience;
             ++arrival) {
            if (!arrival->mayBeRefused) continue;
            std::string top = TopOf(*arrival->group).key;
            return Taken{Remove(arrival), std::move(top), true};
        }
        for (const auto& [used, order, key] : _ready) {
            if (Running(key) >= _limits.runningPerGroup) continue;
            Group& top = *_top.below.at(key);
            Group* group = &top;
            while (group->tasks.empty()) group = group->below.at(Rotate(*group)).get();
            const auto arrival = group->tasks.front();
            _ready.erase({top.used, top.order, top.key});
            _clock = std::max(_clock, top.used);
            top.used += arrival->cost;
            // Among groups that have had as much, turns.
            top.order = ++_orders;
            _ready.emplace(top.used, top.order, top.key);
            ++_running[top.key];
            std::string served = top.key;
            return Taken{Remove(arrival), std::move(served)};
        }
        return std::nullopt;
    }

    /// A task that `Pop` gave, not as late, is done.
    void Done(const std::string& group) {
        if (--_running[group] <= 0) _running.erase(group);
    }

private:
    struct Group;

    struct Arrival {
        Task task;
        std::int64_t cost;
        Millis since;
        bool mayBeRefused;
        Group* group;
    };
    using Arrivals = std::list<Arrival>;

    struct Group {
        std::string key;
        Group* above = nullptr;
        std::unordered_map<std::string, std::unique_ptr<Group>> below;
        std::deque<std::string> turns;                 ///< The groups below with tasks waiting, the next first.
        std::deque<typename Arrivals::iterator> tasks; ///< For one address, oldest first.
        std::size_t waiting = 0;
        std::int64_t used = 0;   ///< For a widest group: what it has had, on the scale of `_clock`.
        std::uint64_t order = 0; ///< For a widest group: when it last had a task, or came.
    };

    /// Gives the group whose turn it is and puts it last.
    static std::string Rotate(Group& group) {
        std::string next = std::move(group.turns.front());
        group.turns.pop_front();
        group.turns.push_back(next);
        return next;
    }

    static const Group& TopOf(const Group& group) {
        const Group* top = &group;
        while (top->above->above) top = top->above;
        return *top;
    }

    int Running(const std::string& group) const {
        const auto found = _running.find(group);
        return found == _running.end() ? 0 : found->second;
    }

    /// Gives the task and forgets the groups that it leaves empty; a widest one's share is remembered while it is
    /// more than the busiest have had.
    Task Remove(typename Arrivals::iterator arrival) {
        Group* group = arrival->group;
        std::erase(group->tasks, arrival);
        while (group != &_top) {
            Group* above = group->above;
            if (--group->waiting == 0) {
                const std::string key = group->key;
                if (above == &_top) {
                    _ready.erase({group->used, group->order, key});
                    if (group->used > _clock) _used[key] = group->used;
                } else {
                    std::erase(above->turns, key);
                }
                above->below.erase(key);
            }
            group = above;
        }
        --_top.waiting;
        if (_used.size() > RememberedGroups)
            std::erase_if(_used, [&](const auto& entry) { return entry.second <= _clock; });
        Task task = std::move(arrival->task);
        _arrivals.erase(arrival);
        return task;
    }

    static constexpr std::size_t RememberedGroups = 4096;

    const Limits _limits;
    Group _top;
    Arrivals _arrivals;
    /// The widest groups with tasks waiting, the next first.
    std::set<std::tuple<std::int64_t, std::uint64_t, std::string>> _ready;
    /// What the widest groups without tasks waiting had, where it is more than `_clock`.
    std::unordered_map<std::string, std::int64_t> _used;
    /// What the group served last had had.
    std::int64_t _clock = 0;
    std::uint64_t _orders = 0;
    std::map<std::string, int> _running;
};

} // namespace quendari::server
