#pragma once

#include <string>

namespace quendari {

/// English sentences are composed for a name, but a lone human is called "You". This mends the grammar where that
/// shows: "You's turn" becomes "Your turn", and "You buys" "You buy". Any other text passes unchanged.
std::string InSecondPerson(std::string text);

} // namespace quendari
