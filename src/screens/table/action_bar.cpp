/*
 * Turns a list of turn choices into buttons in the side panel and carries a click to its result. A
 * click takes one of four ways: the trade signal, the raise-cash signal, a question that the shell
 * asks first, or straight to `Act`. `Act` stores the engine call, where it waits for the game
 * loop.
 */
#include "screens/table/action_bar.hpp"

#include "art/kit/shell.hpp"
#include "art/kit/ui.hpp"
#include "screens/table/side_panel.hpp"

namespace quendari {
namespace {

std::optional<Colour> TintOf(const TurnChoice& choice) {
    return choice.weight == TurnChoice::Weight::Ruinous ? std::optional(Design::Lacquer) : std::nullopt;
}

} // namespace

ActionBar::ActionBar(SidePanel& panel, const Match& match, Shell& shell) : _panel(panel), _match(match), _shell(shell) {
    SetButtonsEnabled(false);
}

void ActionBar::SetButtonsEnabled(bool on) {
    _panel.ButtonBar().Enabled(on);
}

void ActionBar::Show(const std::vector<TurnChoice>& choices) {
    _panel.ButtonBar().Clear();
    for (const TurnChoice& choice : choices) AddButton(choice);
    _panel.ScaleButtons();
    // Goes out last, so that listeners find the whole new set, already scaled.
    rebuilt.Emit();
}

void ActionBar::AddButton(const TurnChoice& choice) {
    // The button keeps its own copy, because the caller's list may be gone by the time of the
    // click.
    SafeButton& button = ui::Make<SafeButton>([this, choice] { Choose(choice); }).Text(choice.label);
    if (choice.weight == TurnChoice::Weight::Primary)
        Ui::StyleButton(button, Tone::Primary, 56).AddClass(SidePanel::PrimaryActionClass);
    else
        Ui::StyleButton(button, Tone::Secondary, 48, TintOf(choice));
    _panel.ButtonBar().Add(button.Grow(1).Shrink(1).MinWidth(90).MarginRight(4).MarginTop(4).Wrap());
}

void ActionBar::Choose(const TurnChoice& choice) {
    if (choice.screen == TurnChoice::Screen::Trade) return tradeRequested.Emit();
    if (choice.screen == TurnChoice::Screen::RaiseCash) return raiseCashRequested.Emit();
    if (!choice.confirmation) return Act(choice.call);
    _shell.ConfirmAction(choice.confirmation->question, choice.confirmation->detail, choice.label, TintOf(choice),
                         [this, call = choice.call] { Act(call); });
}

} // namespace quendari
