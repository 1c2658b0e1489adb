#pragma once

#include "scenario.hpp"

namespace quendari::sim {

/// Plays the first game and prints one line {"act": …, "hash": …, "save": …} for its start, where "act" is null, and
/// one after every action.
void PrintTrace(const Scenario& scenario);

} // namespace quendari::sim
