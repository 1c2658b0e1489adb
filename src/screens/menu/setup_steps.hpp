#pragma once

#include "screens/menu/menu_context.hpp"

/// The bodies of the setup's steps.
namespace quendari {

void BuildStepRules(ui::Element& body, const MenuContext& menu);
void BuildStepLength(ui::Element& body, const MenuContext& menu);
void BuildStepPlayers(ui::Element& body, const MenuContext& menu);

/// The colours of a choice card's contents.
struct ChoiceInk {
    explicit ChoiceInk(bool chosen)
        : icon(chosen ? Design::Gold : Design::TextFaint), title(chosen ? Design::GoldBright : Design::TextOnDark),
          text(chosen ? Design::TextOnDark : Design::TextMuted) {}

    Colour icon;
    Colour title;
    Colour text;
};

/// One of several cards that share a row, of which one is chosen. The row wraps before they get narrower than `least`.
inline SafeButton& ChoiceCard(bool chosen, float least, Ui::Action pick) {
    SafeButton& card = Ui::BareButton(std::move(pick)).Grow().Basis(least).Wrap();
    Design::Timber(card, Design::PanelRaised, Design::RadiusLg, 2);
    if (chosen) return card.Background(Design::CardActive).BorderColour(Design::Gold);
    return card.With(Ui::Hover, Design::PanelRaised, Design::Card);
}

} // namespace quendari
