/*
 * Shows one tip at a time on a card that is built once and then hidden or refilled. Tips decides
 * which tip is due from the match; the card asks it again on each refresh and draws the answer
 * through ShowTip.
 */
#include "screens/menu/tip_card.hpp"

#include "core/match/match.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {

TipCard::TipCard(ui::Element& slot, const Match& match, Preferences* preferences) : _match(match), _tips(preferences) {
    _title = Ui::Grow(MakeLabel("", 15, Lerp(Design::Lacquer, Design::Ink, 0.25f))).Bold().Wrap();
    _text = MakeLabel("", 14, Design::Ink).Wrap().MarginTop(2);
    // The button keeps `this`, so the card must live as long as the button can be pressed.
    SafeButton& gotIt = Ui::Button(
        Loc::T("နားလည်ပြီ", "Got it"), [this] { DismissTip(); }, Tone::Primary, 40, IconKind::None, 14);
    _card = PaperNote(Design::Paper, Design::Gold)
                .Padding(8, 12)
                .MarginTop(8)
                .NoShrink()
                .Display(false)
                .Add(Ui::Row().Add(*_title, gotIt.Padding(0, 12)), *_text)
                .AddTo(slot);
}

void TipCard::RefreshTip() {
    const std::optional<Tip> before = _tips.Shown();
    _tips.RefreshTip(_match);
    // An unchanged tip is not drawn again.
    if (_tips.Shown() != before) ShowTip(_tips.Shown());
}

void TipCard::SetTips(bool on) {
    _tips.SetTips(on);
    _tips.RefreshTip(_match);
    // Draws even if the tip is the same, which also replaces one put up directly through ShowTip.
    ShowTip(_tips.Shown());
}

void TipCard::ShowTip(std::optional<Tip> tip) {
    _card->Display(tip.has_value());
    // A hidden card keeps its old words until the next tip overwrites them.
    if (!tip) return;
    TipText content = TipContent(*tip, _match.Engine());
    _title->Text(std::move(content.title));
    _text->Text(std::move(content.text));
}

void TipCard::DismissTip() {
    _tips.DismissTip();
    ShowTip(std::nullopt);
}

} // namespace quendari
