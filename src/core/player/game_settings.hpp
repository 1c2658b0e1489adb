#pragma once

#include "base/environment.hpp"
#include "core/data/loc_text.hpp"
#include "core/rules/house_rules.hpp"
#include "core/rules/player_state.hpp"

namespace quendari {

/// What a controller starts from, before the saved preferences have their say.
struct GameSettings {
    int humanPlayers = 1; ///< With `totalPlayers`, the seats when no saved seat list applies.
    int totalPlayers = 4;
    BotLevel botLevel = BotLevel::Normal;
    RuleSet rules = RuleSet::Myanmar;
    int roundLimit = HouseRules::DefaultMyanmarRounds;
    float botThinkTime = 0.55f; ///< Seconds, before the speed factor.
    bool animateDice = true;
    bool board3D = true;
    int boardTextureSize = 0; ///< 0 lets the device choose.
    bool cameraFollow = true;
    Lang language = Lang::Mm;
    bool myanmarDigits = true;
    int seed = 0; ///< 0 gives a different game each time.
    bool skipMenu = false;
};

/// The self-check mode: bots play fast, the app walks through its screens, and the player's own files are left alone.
inline bool Smoke(const Environment& environment) {
    return environment.IsOn("QUENDARI_SMOKE");
}

/// The round limit that a self-check run asks for.
inline std::optional<int> SmokeRounds(const Environment& environment) {
    const int rounds = Smoke(environment) ? environment.GetInt("QUENDARI_ROUNDS").value_or(0) : 0;
    return rounds > 0 ? std::optional(rounds) : std::nullopt;
}

} // namespace quendari
