/*
 * Puts the question before a running game is left for the menu, with a text that depends on the
 * player's role. The checks come first, then the modal is built, and the caller's action goes to
 * one footer button only.
 */
#include "screens/menu/leave_question.hpp"

#include "art/kit/shell.hpp"
#include "core/match/match.hpp"
#include "core/player/rule_flags.hpp"
#include "screens/table/pace.hpp"

namespace quendari {
namespace {

std::string Consequence(const GameState& state, GameRole role) {
    switch (role) {
    case GameRole::Host:
        return Loc::T("သင်က ပွဲဖွင့်သူ — ထွက်လျှင် အားလုံးအတွက် ပွဲ ရပ်သွားမည်။", "You are the host — leaving ends the game for everyone.");
    case GameRole::Guest:
        return Loc::T("ချိတ်ကစားပွဲမှ ထွက်မည် — သင့်နေရာကို bot က ဆက်ကစားမည်၊ ပြန်ဝင်၍ မရပါ။",
                      "You leave the shared game — a bot takes your place and you cannot rejoin.");
    case GameRole::Local: break;
    }
    // Only a local game gets here; the other roles have returned their own text.
    return Loc::Format("လက်ရှိ ပွဲ ({0}) ကို သိမ်းထားမည် — နောက်မှ menu မှ ပြန်ဆက် ကစားနိုင်သည်။",
                       "The current game ({0}) is saved — you can resume it from the menu.",
                       ProgressText(state.turnNumber, state.round, state.rules.roundLimit));
}

} // namespace

void ConfirmExitToMenu(Shell& shell, Pace& pace, const Match& match, GameRole role, std::function<void()> leave) {
    // The order matters: a finished game leaves even while a popup blocks, but without a popup
    // layer not even that happens.
    if (!shell.HasPopupLayer()) return;
    if (match.IsOver()) return leave();
    if (shell.PopupBlocks()) return;

    ui::Element& card = shell.BeginModal(540, Design::Gold, false);
    shell.KeepWithPopup(pace.HoldPresentation());
    shell.ConfirmBody(card, IconKind::Home, Design::Gold, Loc::T("ပင်မ menu သို့ ပြန်မလား?", "Back to the main menu?"),
                      Consequence(match.State(), role));

    // Going back and the second button share this action, so dismissing the question never leaves
    // the game.
    const auto keepPlaying = [&shell] { shell.ClosePopup(); };
    shell.SetModalBack(keepPlaying);
    ui::Element& footer = shell.ModalFooter(card);
    shell.FooterButton(footer, Loc::T("ပင်မ menu", "Main menu"), Tone::Secondary, std::move(leave), IconKind::Home);
    shell.FooterButton(footer, Loc::T("ဆက်ကစားမည်", "Keep playing"), Tone::Primary, keepPlaying, IconKind::Play);
}

} // namespace quendari
