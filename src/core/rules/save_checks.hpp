#pragma once

#include "core/rules/game_save.hpp"

namespace quendari::rules {

/// Throws `FormatError` unless the save describes a possible game on this board. Saves also come from peers, so
/// everything that the rules later index, add to or wait for is checked here, once. The generator and the decks check
/// their own share as they take it.
void CheckSave(const BoardFile& board, const GameSave& save);

} // namespace quendari::rules
