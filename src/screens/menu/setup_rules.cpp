/*
 * Builds the setup step that picks a rule set and switches its single rules. The two cards choose
 * the set, the chips below flip one rule each, and a reset button appears once the set differs
 * from its defaults. Flags are stored for each rule set, so a change to one leaves the other as it
 * was. Each handler changes the settings and redraws the menu, and the next build reads the result
 * back.
 */
#include "art/kit/motion.hpp"
#include "core/data/board_words.hpp"
#include "core/data/loc.hpp"
#include "screens/menu/setup_steps.hpp"

namespace quendari {
namespace {

// Describes the set as it is by default. The text depends only on the set, so a rule changed with
// the chips below does not alter it; whoever changes a default has to change the line here too.
std::vector<std::string> Bullets(RuleSet set) {
    if (set == RuleSet::Myanmar)
        return {
            Loc::T("လေလံ၊ ကုန်သွယ်မှု မရှိ", "No auctions, no trading"),
            Loc::T("ကိုယ့်ကွက်ပေါ် ကျမှ အိမ် တစ်လုံးချင်း ဆောက်", "Build one house when you land on your own city"),
            Loc::T("အခွန်၊ ဒဏ်ငွေ → ဖရီးပါကင် ရန်ပုံငွေ", "Taxes and fines fill the Free Parking pot"),
            Loc::Format("စတင်ကွက် တိတိ ကျလျှင် {0} နှစ်ဆ", "Double {0} for landing exactly on GO", SalaryWord()),
            Loc::T("ပထမ တစ်ပတ် မပြည့်မီ မဝယ်ရ", "No buying on the first lap"),
            Loc::T("ရာသီပွဲတော်များ — သင်္ကြန်၊ ရေကြီး၊ သီတင်းကျွတ်…", "Seasonal festivals — Thingyan, floods, Thadingyut…"),
        };
    return {
        Loc::T("မဝယ်သော ကွက်ကို လေလံ တင်", "Unbought cities go to auction"),
        Loc::T("ကစားသမားချင်း ကွက်၊ ငွေ ကုန်သွယ်နိုင်", "Trade cities and cash"),
        Loc::T("အရောင်တစ်စုလုံး ပိုင်မှ ညီညီ ဆောက်", "Build evenly once you own a full colour set"),
        Loc::Format("အခွန်၊ ဒဏ်ငွေ {0}သို့", "Taxes and fines go to the {0}", BankWord()),
        Loc::T("နှစ်လုံးတူ ၃ ကြိမ် → " + JailMm(), "Three doubles send you to jail"),
    };
}

ui::Element& Radio(bool on) {
    if (!on) return Ui::Disc(28, Colour::Black.WithAlpha(0.3f)).Border(2, Design::TextFaint);
    return Ui::Disc(28, Design::Gold)
        .With(Design::Gloss)
        .Border(2, Design::GoldDeep)
        .Add(MakeIcon(IconKind::Check, 16, Design::Ink));
}

// Both cards are built from the same setting, so exactly the one whose set equals menuRules is
// marked. Picking a card changes only the set, and the chips then show the flags stored for it.
ui::Element& RuleCard(const MenuContext& menu, RuleSet set, LocText tag) {
    const bool chosen = menu.settings.menuRules == set;
    const ChoiceInk ink(chosen);
    ui::Element& head =
        Ui::Row()
            .Add(Radio(chosen).MarginRight(12))
            .Add(Ui::Grow(Ui::Text(RulesTitle(set), menu.Fit(20, 28), ink.title)).Bold().Wrap())
            .Add(Ui::Badge(Loc::T(tag), Colour::Black.WithAlpha(0.3f), chosen ? Design::Gold : Design::TextMuted));
    SafeButton& card =
        ChoiceCard(chosen, 420, menu.Changing([set](MenuSettings& settings) { settings.menuRules = set; }))
            .Padding(menu.Fit(12, 24), menu.Fit(16, 32))
            .JustifyContent(ui::Justify::Start)
            .AlignItems(ui::Align::Stretch)
            .TextAlign(ui::Anchor::UpperLeft)
            .Add(head.With(Motion::Inert), Ui::Divider(menu.Fit(8, 12)));
    // The list is a temporary that lives until the loop ends, so its strings can be moved into the
    // labels.
    for (std::string& bullet : Bullets(set))
        card.Add(Ui::Row(ui::Align::Start)
                     .MarginBottom(menu.Fit(2, 10))
                     .Add(MakeIcon(IconKind::Check, menu.Fit(16, 20), ink.icon).Margin(menu.Fit(2, 3), 8, 0, 0))
                     .Add(Ui::Grow(Ui::Text(std::move(bullet), menu.Fit(14, 18), ink.text)).Wrap()));
    return card;
}

// Flips one rule in the mask of the current set. With a mask of 0101, bit 1 gives 0111, and a
// second flip gives 0101 again. If the result equals the set's default mask, DefaultRuleFlags is
// stored in its place, the same value that the reset button stores, so switching a rule there and
// back leaves the set at its defaults and not as a customised one.
void FlipRule(MenuSettings& settings, int bit) {
    // MenuRules must be read for the same set that the flags are stored under, which is the one
    // chosen at the time of the click.
    const RuleSet set = settings.menuRules;
    const int mask = MaskOf(settings.MenuRules()) ^ (1 << bit);
    settings.SetRuleFlags(set, mask == DefaultMask(set) ? DefaultRuleFlags : mask);
}

ui::Element& CustomiseHeading(const MenuContext& menu) {
    const bool customised = menu.settings.RulesCustomised(menu.settings.menuRules);
    const Colour ink = customised ? Design::Gold : Design::TextMuted;
    const std::string note = customised ? Loc::T("မူလ စည်းမျဉ်းမှ ပြောင်းထားသည်", "Changed from the default rules")
                                        : Loc::T("စည်းမျဉ်း တစ်ခုချင်း ဖွင့်/ပိတ် နိုင်သည်", "Switch individual rules on or off");
    // As high as the reset button, so that the chips below stay under the finger when it appears.
    ui::Element& heading = Ui::Row()
                               .MinHeight(48)
                               .Margin(menu.Fit(4, 12), 0, menu.Fit(4, 8), 0)
                               .Add(MakeIcon(IconKind::Edit, 18, ink).MarginRight(8))
                               .Add(Ui::Text(Loc::T("စိတ်ကြိုက် ပြောင်းရန်", "Customise"), 16, ink, customised))
                               .Add(Ui::Grow(Ui::Text(note, 14, Design::TextFaint)).Wrap().MarginLeft(12));
    // With the defaults in force there is nothing to reset, so the heading ends without the
    // button.
    if (!customised) return heading;

    // Resets only the rule set that is chosen at the click; the other set keeps its changes.
    const auto reset =
        menu.Changing([](MenuSettings& settings) { settings.SetRuleFlags(settings.menuRules, DefaultRuleFlags); });
    return heading.Add(Ui::Button(Loc::T("မူလအတိုင်း", "Reset"), reset, Tone::Ghost, 48, IconKind::Refresh, 14));
}

// Shows one chip for each entry of RuleToggles, switched on or off by the flag that the entry
// points to in the rules now in force. The chip's index is also its bit in the mask that FlipRule
// changes, so the order of RuleToggles and the bits of MaskOf have to agree, or a chip would flip
// another rule than the one it names.
ui::Element& RuleChips(const MenuContext& menu) {
    const HouseRules rules = menu.settings.MenuRules();
    ui::Element& chips = Ui::Row().FlexWrap();
    for (int bit = 0; bit < Count(RuleToggles); ++bit) {
        const RuleToggle& toggle = RuleToggles[bit];
        const auto flip = menu.Changing([bit](MenuSettings& settings) { FlipRule(settings, bit); });
        // The salary word is passed to every label, as the board decides what it is called; it
        // appears where a label has a place for it.
        chips.Add(Ui::ToggleChip(Loc::Format(toggle.label.mm, toggle.label.en, SalaryWord()), rules.*toggle.flag, flip,
                                 48, menu.Fit(14, 16))
                      .Margin(0, 8, 8, 0));
    }
    return chips;
}

} // namespace

void BuildStepRules(ui::Element& body, const MenuContext& menu) {
    body.Add(Ui::SectionHeader(IconKind::Rules, Loc::T("စည်းမျဉ်း ရွေးပါ", "Choose the rules"),
                               Loc::T("ရွေးချယ်မှုများကို မှတ်ထားမည်", "Your choices are remembered")));
    body.Add(Ui::Row(ui::Align::Stretch)
                 .FlexWrap()
                 .Gap(menu.Fit(12, 16))
                 .Add(RuleCard(menu, RuleSet::Myanmar, {"အိမ်မှာ ကစားကြသည့် ပုံစံ", "How it's played at home"}))
                 .Add(RuleCard(menu, RuleSet::Standard, {"ဂန္ထဝင် ပုံစံ", "Classic style"})));
    // The chips come last and cover only the chosen set, so picking the other card above changes
    // which rules they show.
    body.Add(CustomiseHeading(menu), RuleChips(menu));
}

} // namespace quendari
