#pragma once

#include <string>

#include "core/data/money.hpp"

namespace quendari {

inline constexpr int MinPlayers = 2;
inline constexpr int MaxPlayers = 6;

/// `None` is the level of a human's seat.
enum class BotLevel { None, Easy, Normal, Hard };
enum class BotStyle { Balanced, Buyer, Saver, Builder };

/// One seat at the table.
struct PlayerState {
    int index = 0;
    std::string name;
    std::string avatarId; ///< The text code of the seat's look.
    std::string colorHex; ///< "#RRGGBB".
    bool isBot = false;
    BotLevel botLevel = BotLevel::Normal;
    BotStyle botStyle = BotStyle::Balanced;
    Money cash = 0;
    int position = 0;
    bool inJail = false;
    int jailTurns = 0; ///< Failed attempts to roll out of jail.
    int jailFreeCards = 0;
    bool bankrupt = false;
    bool lapDone = false; ///< The seat has passed Go, or was dealt cities.
    int doublesInARow = 0;

    PlayerState Clone() const { return *this; }
};

} // namespace quendari
