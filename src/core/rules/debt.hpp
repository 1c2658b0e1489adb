#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// Pays the whole debt, or nothing.
bool ResolveDebt(Game& game);
bool CanDeclareBankruptcy(const Game& game);
/// Hands all that the debtor has to its creditor, or back to the bank.
void DeclareBankruptcy(Game& game);

} // namespace quendari::rules
