#pragma once

#include <istream>

#include "scenario.hpp"

namespace quendari::sim {

/// Plays the first game and prints one line {"act": …, "hash": …, "save": …} for its start, where "act" is null, and
/// one after every action.
void PrintTrace(const Scenario& scenario);

/// Restores the first line's save and applies each later line's action, as a peer would. Every action must be
/// accepted and lead to the line's hash and save. Prints how far it got; true when the whole trace agreed.
bool ReplayTrace(std::istream& trace);

} // namespace quendari::sim
