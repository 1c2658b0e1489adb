#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/rules/house_rules.hpp"
#include "core/rules/player_state.hpp"

namespace quendari {

class GameEngine;

enum class ChallengeMetric { NetWorth, Properties, HousesBuilt, RentCollected, Transports, FullGroups, Hotels };

/// A fixed scenario with one goal, measured for the human's seat when the game ends.
struct Challenge {
    std::string_view id;
    std::string_view titleMm;
    std::string_view titleEn;
    std::string_view board = "myanmar";
    RuleSet rules = RuleSet::Myanmar;
    int rounds = 30;
    int deal = 0;
    int bots = 2;
    BotLevel level = BotLevel::Normal;
    int startCashPercent = 0;
    ChallengeMetric metric = ChallengeMetric::NetWorth;
    std::array<std::int64_t, 3> stars{1, 2, 3}; ///< Ascending thresholds.
    bool mustWin = false;
    std::string_view currencyMm = {}; ///< For the goal's text; empty for the selected board's currency.
    std::string_view currencyEn = {};

    std::string Title() const;
    HouseRules BuildRules(const SettingsDef& settings) const;
    /// The seat's value of the metric now; 0 for a seat that does not exist.
    std::int64_t Measure(const GameEngine& engine, int player) const;
    /// 0 to 3.
    int StarsFor(const GameEngine& engine, int player) const;
    /// The goal for star 1, 2 or 3 as a sentence.
    std::string Goal(int star) const;
    /// The same in a few words.
    std::string Brief(int star) const;
    /// A measured value as text.
    std::string Format(std::int64_t value) const;
};

namespace Challenges {

/// In display order.
extern const std::array<Challenge, 10> All;

/// Null when no challenge has exactly this id.
const Challenge* Find(std::string_view id);
/// -1 when no challenge has exactly this id.
int IndexOf(std::string_view id);

} // namespace Challenges
} // namespace quendari
