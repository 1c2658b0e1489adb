#pragma once

#include "base/task.hpp"
#include "core/rules/log_entry.hpp"

namespace quendari {

class Cinematics;

/// A festival begins: its month, picture, name and effect, while rain, grain, confetti or lanterns pass by. A table of
/// bots alone gets the short version, unless `forceFull` decides.
Task PlayFestivalScene(Cinematics& cinematics, LogEntry event, std::optional<bool> forceFull = {});

/// The name of the picture that the self-check takes of the full version.
std::string FestivalShot(Festival festival);

} // namespace quendari
