#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// Logs why, while the token still stands where it was, then locks the seat up and ends its step.
void SendToJail(Game& game, PlayerState& player, LocString why);

/// Judges a jailed seat's roll. True when the seat is free and must now move; otherwise its step has ended, or it owes
/// the fine as a debt.
bool TryToRollOut(Game& game, PlayerState& player, bool doubles);
/// Lets out a seat whose fine has been taken.
void ReleaseForFine(Game& game, PlayerState& player);

bool PayJailFine(Game& game);
bool UseJailFreeCard(Game& game);
/// Seats do not remember which deck a card came from, so the chance deck gets its card back first.
void ReturnJailFreeCard(Game& game);

} // namespace quendari::rules
