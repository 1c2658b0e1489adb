#pragma once

#include "core/data/money.hpp"

namespace quendari {

class GameEngine;

/// Raises cash for the current seat at the least harm: it mortgages bare squares first, and sells one building at a
/// time only when that is not enough.
namespace CashRaiser {

/// Tells whether the seat holds `need` in the end. What was raised stays raised either way.
bool AutoRaise(GameEngine& engine, Money need);

/// Raises the pending debt and, when that succeeds, pays it.
void AutoRaiseCash(GameEngine& engine);

} // namespace CashRaiser
} // namespace quendari
