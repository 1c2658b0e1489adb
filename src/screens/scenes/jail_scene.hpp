#pragma once

#include "base/task.hpp"
#include "core/rules/log_entry.hpp"

namespace quendari {

class Cinematics;

/// The bars fall around the player's token or, for a `release`, fly up. By default a human at this device gets the full
/// version.
Task PlayJailScene(Cinematics& cinematics, LogEntry event, bool release, std::optional<bool> forceFull = {});

/// Why `name` goes to jail or leaves it, as told by the event's English text.
std::string JailReason(const LogEntry& event, bool release, std::string_view name);

} // namespace quendari
