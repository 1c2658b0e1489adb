#pragma once

#include "core/data/loc_text.hpp"
#include "core/rules/house_rules.hpp"

#include <array>

/// The house rules that the setup can switch, and the bit mask in which a choice of them is stored.
namespace quendari {

struct RuleToggle {
    /// "{0}" stands for the board's word for the salary.
    LocText label;
    bool HouseRules::*flag{};
};

/// A rule's index is its bit in a mask, so new rules go at the end.
inline constexpr std::array<RuleToggle, 7> RuleToggles{{
    {{"လေလံ", "Auctions"}, &HouseRules::auction},
    {{"ကုန်သွယ်မှု", "Trading"}, &HouseRules::trading},
    {{"ကျမှ ဆောက်", "Build on landing"}, &HouseRules::buildOnLanding},
    {{"အလယ် ရန်ပုံငွေ", "Parking pot"}, &HouseRules::freeParkingPot},
    {{"{0} နှစ်ဆ", "Double {0}"}, &HouseRules::doubleSalaryOnGo},
    {{"ပထမပတ် မဝယ်ရ", "No first-lap buying"}, &HouseRules::firstLapNoBuy},
    {{"ပွဲတော်များ", "Festivals"}, &HouseRules::festivals},
}};

/// Stands for the board's own rules, as does every negative mask.
inline constexpr int DefaultRuleFlags = -1;

/// The round limits that the setup offers; 0 plays until one player is left.
inline constexpr std::array<int, 5> RoundChoices{20, 30, 40, 60, 0};

int MaskOf(const HouseRules& rules);
void ApplyRuleFlags(HouseRules& rules, int mask);
/// The mask of a rule family on the selected board.
int DefaultMask(RuleSet set);
/// Fills in the rules that were added since masks had six bits.
int UpgradeRuleFlags(RuleSet set, int mask);

std::string RulesName(RuleSet set, bool myanmar);
std::string RulesTitle(RuleSet set);
std::string RoundsText(int rounds);
/// "Round 12/60", or "Turn 45" in a game without a round limit.
std::string ProgressText(int turnNumber, int round, int roundLimit);

} // namespace quendari
