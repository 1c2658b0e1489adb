#pragma once

#include "base/task.hpp"

namespace quendari {

class SelfCheck;

/// Where the rules allow trading: the trade builder's cash entry and chips, an incoming offer, and haggling over it.
Task SmokeTrade(SelfCheck& check);

} // namespace quendari
