#pragma once

#include <string_view>

#include "core/data/board.hpp"
#include "core/data/cards.hpp"

/// Reads board and card files. Missing and null members keep their defaults, and unknown members are ignored.
/// Malformed text throws `JsonError`; well-formed data that cannot be played throws `FormatError`.
namespace quendari::JsonLoader {

/// Reads and validates a board.
BoardFile ParseBoard(std::string_view json);
CardsFile ParseCards(std::string_view json);
/// Checks the ring and its groups, and stops at the first fault.
void Validate(const BoardFile& board);

} // namespace quendari::JsonLoader
