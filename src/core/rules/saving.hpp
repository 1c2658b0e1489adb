#pragma once

#include "core/rules/game.hpp"
#include "core/rules/game_save.hpp"

namespace quendari::rules {

GameSave CaptureSave(const Game& game);

/// Puts a fresh game, made with the save's rules, into the saved state without raising any event. Throws `FormatError`
/// for a save that cannot be played, and the game must then be thrown away.
void Restore(Game& game, const CardsFile& cards, const GameSave& save);

} // namespace quendari::rules
