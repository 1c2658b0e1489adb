#pragma once

#include "base/signal.hpp"
#include "core/data/loc.hpp"
#include "core/data/second_person.hpp"

#include <deque>

namespace quendari {

/// The lines of the side panel's log, each in the language that was shown when it was added.
class ActivityLog {
public:
    static constexpr std::size_t LogKeep = 60;

    Signal<> changed;

    /// Oldest first.
    const std::deque<std::string>& Lines() const { return _recentLog; }

    void AddToLogText(LocText text) {
        _recentLog.push_back(InSecondPerson(Loc::T(text)));
        if (_recentLog.size() > LogKeep) _recentLog.pop_front();
        changed.Emit();
    }

private:
    std::deque<std::string> _recentLog;
};

} // namespace quendari
