/*
 * Packs the switchable house rules into an int, one bit per entry of `RuleToggles`, and builds the
 * texts for rules, rounds and progress. Both directions loop over that same table through its
 * member pointers, so a new entry is stored and restored without further code here.
 */
#include "core/player/rule_flags.hpp"

#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"

namespace quendari {

int MaskOf(const HouseRules& rules) {
    int mask = 0;
    for (int bit = 0; bit < Count(RuleToggles); ++bit)
        if (rules.*RuleToggles[bit].flag) mask |= 1 << bit;
    return mask;
}

void ApplyRuleFlags(HouseRules& rules, int mask) {
    // A negative mask leaves the rules as the caller set them up.
    if (mask < 0) return;
    for (int bit = 0; bit < Count(RuleToggles); ++bit) rules.*RuleToggles[bit].flag = (mask >> bit & 1) != 0;
}

int DefaultMask(RuleSet set) {
    return MaskOf(HouseRules::Create(set, GameDataProvider::Board().settings));
}

int UpgradeRuleFlags(RuleSet set, int mask) {
    constexpr int RuleBitsV1 = 6;
    constexpr int OldRules = (1 << RuleBitsV1) - 1;
    if (mask < 0) return mask;
    const int defaults = DefaultMask(set);
    // The low six bits are the stored choice, the rest come from the board. A mask of 5 with
    // defaults of 66 gives 5 | 64 = 69.
    const int upgraded = (mask & OldRules) | (defaults & ~OldRules);
    // A choice equal to the defaults becomes -1, so it follows the board's rules from then on.
    return upgraded == defaults ? DefaultRuleFlags : upgraded;
}

std::string RulesName(RuleSet set, bool myanmar) {
    const LocText name = set == RuleSet::Standard ? LocText{"နိုင်ငံတကာ စည်းမျဉ်း", "International rules"}
                                                  : LocText{"မြန်မာ စည်းမျဉ်း", "Myanmar rules"};
    return std::string(myanmar ? name.mm : name.en);
}

std::string RulesTitle(RuleSet set) {
    return RulesName(set, Loc::IsMm());
}

std::string RoundsText(int rounds) {
    if (rounds <= 0) return Loc::T("အဆုံးထိ", "No limit");
    return Loc::T(Loc::Number(rounds) + " ပတ်", Cat(rounds, " rounds"));
}

std::string ProgressText(int turnNumber, int round, int roundLimit) {
    if (roundLimit <= 0) return Loc::T("အလှည့် " + Loc::Number(turnNumber), Cat("Turn ", turnNumber));
    return Loc::T(Cat("အပတ် ", Loc::Number(round), "/", Loc::Number(roundLimit)), Cat("Round ", round, "/", roundLimit));
}

} // namespace quendari
