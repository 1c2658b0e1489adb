#pragma once

#include "scenario.hpp"

namespace quendari::sim {

/// Plays the games and prints who won, how long they took, a challenge's stars, and their signature.
void PrintReport(const Scenario& scenario);

} // namespace quendari::sim
