/*
 * Gives each effect its name by using the enum value as an index, so the table must keep the order
 * of Sfx.
 */
#include "art/sound/sfx.hpp"

#include <iterator>

namespace quendari {

std::string_view NameOf(Sfx sfx) {
    static constexpr std::string_view Names[] = {
        "Clack",  "DiceShake",   "Rattle",   "Tock",    "Land",    "Topple", "Coin",    "Coins",     "Cash",
        "Card",   "CardPlace",   "CardAway", "CardFan", "Jail",    "Unlock", "Build",   "HotelThud", "Sell",
        "Gavel",  "GavelSingle", "Bid",      "Stamp",   "Tap",     "Wa",     "Ching",   "YourTurn",  "Purchase",
        "PassGo", "Whoosh",      "Whistle",  "Hotel",   "Doubles", "Deal",   "Warning", "Bankrupt",  "Win"};
    // Checks only the count; two names in the wrong order would still compile.
    static_assert(std::size(Names) == SfxCount);
    return Names[static_cast<int>(sfx)];
}

} // namespace quendari
