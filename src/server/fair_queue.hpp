#pragma once

#include "server/server_clock.hpp"

#include <algorithm>
#include <cassert>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace quendari::server {

/// Tasks that take turns by whom they are for, not by when they came: the widest groups take turns, then within each
/// group the groups below it, down to one address, so that one network with thousands of addresses gets one turn in
/// each round and no more. A task that may be refused is given back, instead of waiting, when its widest group has
/// too many waiting already, and as late once it has waited too long. Not for several threads at once.
template <class Task>
class FairQueue {
public:
    struct Limits {
        std::size_t waitingPerGroup; ///< Tasks that may be refused, waiting in one widest group.
        int runningPerGroup;         ///< Tasks taken from one widest group and not yet done.
        Millis patience;
    };

    /// Taken to be run, or to be refused as late.
    struct Taken {
        Task task;
        std::string group; ///< The widest group, to name once the task is done.
        bool late = false;
    };

    explicit FairQueue(Limits limits) : _limits(limits) {}

    /// `path` runs from the widest group to the address, and is never empty. Gives back a task that `mayBeRefused`
    /// when its group has its fill waiting.
    std::optional<Task> Push(std::span<const std::string> path, Task task, Millis now, bool mayBeRefused) {
        assert(!path.empty());
        Group* group = &_top;
        if (mayBeRefused) {
            const auto found = _top.below.find(path.front());
            if (found != _top.below.end() && found->second->waiting >= _limits.waitingPerGroup) return task;
        }
        for (const std::string& key : path) {
            std::unique_ptr<Group>& below = group->below[key];
            if (!below) below = std::make_unique<Group>(Group{.key = key, .above = group});
            if (below->waiting == 0) group->turns.push_back(key);
            ++group->waiting;
            group = below.get();
        }
        ++group->waiting;
        _arrivals.push_back({std::move(task), now, mayBeRefused, group});
        group->tasks.push_back(std::prev(_arrivals.end()));
        return std::nullopt;
    }

    /// The oldest task that has waited its patience, as late; otherwise the next in turn of a group that may run
    /// another. None when there is neither.
    std::optional<Taken> Pop(Millis now) {
        for (auto arrival = _arrivals.begin(); arrival != _arrivals.end() && now - arrival->since >= _limits.patience;
             ++arrival)
            if (arrival->mayBeRefused) {
                std::string top = TopOf(*arrival->group);
                return Taken{Remove(arrival), std::move(top), true};
            }
        for (std::size_t tried = 0; tried < _top.turns.size(); ++tried) {
            std::string top = Rotate(_top);
            if (_running[top] >= _limits.runningPerGroup) continue;
            Group* group = _top.below.at(top).get();
            while (group->tasks.empty()) group = group->below.at(Rotate(*group)).get();
            ++_running[top];
            return Taken{Remove(group->tasks.front()), std::move(top)};
        }
        return std::nullopt;
    }

    /// A task that `Pop` gave, not as late, is done.
    void Done(const std::string& group) {
        if (--_running[group] <= 0) _running.erase(group);
    }

    std::size_t Waiting() const { return _top.waiting; }

private:
    struct Group;

    struct Arrival {
        Task task;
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
    };

    /// Gives the group whose turn it is and puts it last.
    static std::string Rotate(Group& group) {
        std::string next = std::move(group.turns.front());
        group.turns.pop_front();
        group.turns.push_back(next);
        return next;
    }

    static const std::string& TopOf(const Group& group) {
        const Group* top = &group;
        while (top->above->above) top = top->above;
        return top->key;
    }

    /// Gives the task and forgets the groups that it leaves empty.
    Task Remove(typename Arrivals::iterator arrival) {
        Group* group = arrival->group;
        std::erase(group->tasks, arrival);
        while (group) {
            Group* above = group->above;
            if (--group->waiting == 0 && above) {
                std::erase(above->turns, group->key);
                above->below.erase(group->key);
            }
            group = above;
        }
        Task task = std::move(arrival->task);
        _arrivals.erase(arrival);
        return task;
    }

    const Limits _limits;
    Group _top;
    Arrivals _arrivals;
    std::map<std::string, int> _running;
};

} // namespace quendari::server
