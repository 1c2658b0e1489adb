#pragma once

#include "base/task.hpp"
#include "core/rules/log_entry.hpp"

namespace quendari {

class Cinematics;

/// The player's cash runs out, their squares fly to the creditor and their card cracks. It shows what they still hold
/// in the shown state, so it plays before the event reaches that. By default a human at this device gets the full
/// version.
Task PlayBankruptScene(Cinematics& cinematics, LogEntry event, std::optional<bool> forceFull = {});

} // namespace quendari
