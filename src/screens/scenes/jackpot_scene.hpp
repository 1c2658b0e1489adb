#pragma once

#include "base/task.hpp"
#include "core/rules/log_entry.hpp"

namespace quendari {

class Cinematics;

/// The pot comes up on a ticket's reels or, in the royal era, is engraved on a tablet; then it rains coins. An empty
/// pot has no scene. By default a human at this device gets the full version.
Task PlayJackpotScene(Cinematics& cinematics, LogEntry event, std::optional<bool> forceFull = {});

} // namespace quendari
