#pragma once

#include <string>

#include "core/data/board.hpp"

namespace quendari {

enum class RuleSet { Myanmar, Standard };

/// The switchable rules of one game.
struct HouseRules {
    static constexpr int QuickRounds = 15;
    static constexpr int QuickDeal = 3;
    static constexpr int DefaultMyanmarRounds = 60;
    static constexpr int DefaultStandardRounds = 60;

    RuleSet set = RuleSet::Standard;
    bool auction = true; ///< A declined square goes under the hammer.
    bool trading = true;
    bool freeParkingPot = false;   ///< Fines and taxes collect on Free Parking.
    bool doubleSalaryOnGo = false; ///< For landing exactly on Go.
    bool firstLapNoBuy = false;
    bool buildOnLanding = false; ///< One building per landing on one's own city; no whole group needed.
    int roundLimit = 0;          ///< 0 or less: play to the last seat standing.
    int dealProperties = 0;      ///< Cities dealt to every seat at half price.
    bool festivals = false;
    int startingCashPercent = 0; ///< 0 or less: the full amount.
    std::string challengeId;     ///< Empty outside a challenge.

    static HouseRules Standard(const SettingsDef& settings = {});
    static HouseRules Myanmar();
    static HouseRules Create(RuleSet set, const SettingsDef& settings = {});

    Money StartingCash(const SettingsDef& settings) const {
        return startingCashPercent > 0 ? settings.startingMoney * startingCashPercent / 100 : settings.startingMoney;
    }
    bool IsMyanmar() const { return set == RuleSet::Myanmar; }
    bool operator==(const HouseRules&) const = default;
};

} // namespace quendari
