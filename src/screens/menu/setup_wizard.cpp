/*
 * Lays out one step of the game setup as a header, a framed scroll area and a footer, and adds
 * them to the menu root. BuildSetup asks Header, Body and Footer for their parts and arranges
 * them, and Body picks the step's content from a table. The controls hold no state here:
 * navigation goes through the menu context, which is called with the page and the step to show.
 * The callbacks hold that context by reference and not the wizard, so the context has to outlive
 * the controls.
 */
#include "screens/menu/setup_wizard.hpp"

#include "art/kit/motion.hpp"
#include "core/data/loc.hpp"
#include "screens/menu/menu_parts.hpp"
#include "screens/menu/setup_steps.hpp"

namespace quendari {

ui::ScrollView& SetupWizard::BuildSetup(ui::Element& menuRoot, bool animatePage, bool animateStep) const {
    ui::Element& header = Header();
    ui::Element& body = Body();
    ui::Element& footer = Footer();
    ui::ScrollView& scroll = Ui::StyleScroller(Ui::Grow(ui::Make<ui::ScrollView>()).WheelStep(60)).Add(body);
    // Content shorter than the panel is stretched to its full height and centred; longer content
    // scrolls.
    scroll.Content().MinHeight(ui::Percent(100)).JustifyContent(ui::Justify::Centre);
    ui::Element& panel = Design::Timber(Ui::Grow(Ui::Col()), Design::Panel, Design::RadiusLg, 2)
                             .With(Design::Studs, 9, 7)
                             .Clip()
                             .Add(scroll);

    // The padding is the larger of the design margin and the safe inset plus a little air. With a
    // side of 20, a left inset of 44 gives 56, while an inset of 0 leaves 20.
    const Insets safe = _menu.shell.SafeInsets();
    const float side = _menu.Fit(20, 48);
    const float end = _menu.Fit(12, 28);
    ui::Make()
        .Fill()
        .Padding(std::max(end, safe.top + 4), std::max(side, safe.right + 12), std::max(end, safe.bottom + 4),
                 std::max(side, safe.left + 12))
        .Add(header, panel, footer)
        .AddTo(menuRoot);

    // A page entrance moves all three parts and takes precedence. A change of step slides only the
    // body, so the header and footer stay still.
    if (animatePage) {
        Motion::RiseIn(header, 0, -10);
        Motion::RiseIn(panel, 0.04f, 18);
        Motion::RiseIn(footer, 0.1f, 10);
    } else if (animateStep) {
        Motion::SlideIn(body, 28);
    }
    return scroll;
}

ui::Element& SetupWizard::Header() const {
    const MenuContext& menu = _menu;
    // The order has to match the table in Body, because the stepper hands back an index that
    // becomes the step.
    const std::vector<std::string> steps{Loc::T("စည်းမျဉ်း", "Rules"), Loc::T("ဘုတ်နှင့် အရှည်", "Board & length"),
                                         Loc::T("ကစားသမား", "Players")};
    return Ui::Row()
        .FlexWrap()
        .NoShrink()
        .MarginBottom(menu.Fit(8, 16))
        .Add(Ui::IconButton(
            IconKind::ChevronLeft, [&menu] { menu.go(MenuPage::Home, 0); }, 48,
            Loc::T("ပင်မသို့ ပြန်ရန်", "Back to the main screen")))
        .Add(Ui::Text(Loc::T("ပွဲ ပြင်ဆင်မှု", "Game setup"), menu.Fit(22, 28)).Bold().NoShrink().Margin(0, 24, 0, 12))
        .Add(Ui::Stepper(steps, _step, [&menu](int step) { menu.go(MenuPage::Setup, step); }).Grow().MaxWidth(760));
}

ui::Element& SetupWizard::Body() const {
    // Indexed by step. If SetupSteps grows without a builder here, the last entries are null; an
    // index outside the table makes at() throw.
    constexpr std::array<void (*)(ui::Element&, const MenuContext&), SetupSteps> Steps{BuildStepRules, BuildStepLength,
                                                                                       BuildStepPlayers};
    return Ui::Col()
        .Width(ui::Percent(100))
        .MaxWidth(1560)
        .NoShrink()
        .AlignSelf(ui::Align::Centre)
        .Padding(_menu.Fit(12, 24), _menu.Fit(16, 32))
        .With(Steps.at(_step), _menu);
}

ui::Element& SetupWizard::Footer() const {
    // On a narrow screen the summary claims a whole line, so the buttons wrap beneath it.
    // Otherwise everything shares one row.
    ui::Element& footer = Ui::Row().FlexWrap(_menu.Narrow()).NoShrink().MarginTop(_menu.Fit(8, 16));
    SafeLabel& summary = Ui::Grow(SetupSummary(_menu, _menu.Fit(14, 16)));
    footer.Add(_menu.Narrow() ? summary.Basis(ui::Percent(100)).MarginBottom(8) : summary.MarginRight(16));
    if (_step > 0) footer.Add(StepButton({"နောက်သို့", "Back"}, IconKind::ChevronLeft, _step - 1));
    if (_step < SetupSteps - 1)
        footer.Add(StepButton({"ရှေ့သို့", "Next"}, IconKind::ChevronRight, _step + 1).MarginLeft(8));

    // Read once while building, so a change in the number of seats shows when the footer is built
    // again. The start button appears on each step, not just the last.
    const bool ready = _menu.settings.ActiveSeats() >= MinPlayers;
    return footer.Add(Ui::Button(Loc::T("စတင်မည်", "Start game"), _menu.hooks.startGame, Tone::Primary, _menu.Fit(52, 60),
                                 IconKind::Play, 22)
                          .MinWidth(_menu.Fit(220, 280))
                          .Grow(_menu.Narrow() ? 1 : 0)
                          .MarginLeft(12)
                          .Enabled(ready)
                          .Opacity(ready ? 1 : 0.45f));
}

SafeButton& SetupWizard::StepButton(LocText label, IconKind icon, int step) const {
    // Copies the step and refers to the context directly, so a press does not need the wizard
    // itself.
    const auto go = [&menu = _menu, step] { menu.go(MenuPage::Setup, step); };
    return Ui::Button(Loc::T(label), go, Tone::Secondary, _menu.Fit(52, 60), icon).MinWidth(_menu.Narrow() ? 0 : 150);
}

} // namespace quendari
