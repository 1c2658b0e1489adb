/*
 * Builds the two rule presets by overriding the HouseRules defaults; the standard set takes its
 * auction switch from the board settings, while the Myanmar set does not look at them, even when
 * Create is given some.
 */
#include "core/rules/house_rules.hpp"

namespace quendari {

HouseRules HouseRules::Standard(const SettingsDef& settings) {
    HouseRules rules;
    rules.auction = settings.auctionUnboughtProperty;
    rules.roundLimit = DefaultStandardRounds;
    return rules;
}

HouseRules HouseRules::Myanmar() {
    HouseRules rules;
    rules.set = RuleSet::Myanmar;
    rules.auction = false;
    rules.trading = false;
    rules.freeParkingPot = true;
    rules.doubleSalaryOnGo = true;
    rules.firstLapNoBuy = true;
    rules.buildOnLanding = true;
    rules.roundLimit = DefaultMyanmarRounds;
    rules.festivals = true;
    return rules;
}

HouseRules HouseRules::Create(RuleSet set, const SettingsDef& settings) {
    return set == RuleSet::Myanmar ? Myanmar() : Standard(settings);
}

} // namespace quendari
