#pragma once

#include "core/player/avatar_look.hpp"
#include "core/rules/house_rules.hpp"
#include "core/rules/player_state.hpp"

#include <optional>
#include <vector>

namespace quendari {

struct PlayerSetup {
    int seat = 0; ///< The setup seat, which gives the player a colour and a temperament.
    std::string name;
    AvatarLook look;
    bool isBot = false;
};

/// All that a new game is built from.
struct GameSetup {
    std::string boardId;
    HouseRules rules;
    std::vector<PlayerSetup> players;
    BotLevel botLevel = BotLevel::Normal;
    std::optional<int> seed;
};

} // namespace quendari
