#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// The creditor that is no seat. Its takings go to the Free Parking pot under that rule, and otherwise leave the game.
inline constexpr int Bank = -1;

/// Whether the bank's takings may feed the pot. Money that is only on its way to the other seats may not.
enum class Pot { Fed, Bypassed };

/// Moves money that the payer is known to have, without an event.
void Transfer(GameState& state, PlayerState& payer, Money amount, int creditor, Pot pot = Pot::Fed);

/// Takes the whole amount, or nothing: when cash is short, the amount becomes a debt and the result is false.
bool Charge(Game& game, PlayerState& payer, Money amount, int creditor, Pot pot = Pot::Fed);
/// Charges, and ends the step unless that opened a debt.
void ChargeAndFinish(Game& game, PlayerState& payer, Money amount, int creditor);

/// A seat's cash, less its bid while that bid leads an auction.
Money SpendableCash(const Game& game, int playerIndex);

} // namespace quendari::rules
