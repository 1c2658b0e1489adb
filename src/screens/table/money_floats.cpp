/*
 * Animates a change of cash on a player's card with two independent tasks per change. One moves a
 * signed amount up inside the name's label and fades it; the other counts the cash figure from the
 * old value to the new. Each player has one float slot, which a later change reuses, and the
 * counting task holds the card's figure so that a refresh does not overwrite it.
 */
#include "screens/table/money_floats.hpp"

#include "art/kit/easing.hpp"
#include "art/kit/ui.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/table/caption_fit.hpp"
#include "screens/table/pace.hpp"
#include "screens/table/side_panel.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr float FloatMaxFont = 16;
constexpr float FloatMinFont = 10;
constexpr float Rise = 5;
constexpr float FadeBegins = 0.6f;

/// What a player's name leaves of its label.
float RoomBeside(const SafeLabel& name) {
    // A name that has not been laid out has no usable width yet, so a fixed room stands in for it.
    constexpr float BeforeLayout = 120;
    const float width = name.Bounds().width;
    if (!IsUsable(width)) return BeforeLayout;
    // A label 150 wide with a name of 4 em at size 15 leaves 150 - 60 - 12 = 78; a long name still
    // leaves 40.
    return std::max(width - name.GetTextStyle().size * EstimateEm(name.GetText()) - 12, 40.0f);
}

} // namespace

// The slots are sized once and never grow, so the reference that FloatUp keeps across its frames
// stays valid.
MoneyFloats::MoneyFloats(SidePanel& panel, const Match& match, const Pace& pace, Scheduler& scheduler)
    : _panel(panel), _match(match), _pace(pace), _floats(panel.Cards().size()), _tasks(scheduler) {}

void MoneyFloats::SpawnMoneyFloat(int player, Money delta) {
    if (!HasIndex(_floats, player) || delta == 0) return;
    Float& floating = _floats[player];
    // Setting the age back to 0 restarts a FloatUp that is already running, so a second task is
    // started only when there is no label.
    floating.age = 0;
    if (!floating.label) {
        floating.label = MakeLabel("", FloatMaxFont, Design::MoneyUp).Absolute().Ellipsis().IgnorePointer();
        // Inside the name's label, it moves aside when a badge appears next to that.
        floating.label->Right(4)
            .Top(0)
            .Bottom(0)
            .TextAlign(ui::Anchor::MiddleRight)
            .AddTo(_panel.Cards()[player].Name());
        _tasks.Start(FloatUp(player));
    }
    PlaceFloat(player, delta);
}

void MoneyFloats::PlaceFloat(int player, Money amount) {

    // The font shrinks to fit: a room of 60 for a text of 5 em gives size 12, kept between 10 and
    // 16.
    const std::string text = (amount > 0 ? "+" : "−") + Loc::MoneyShort(std::abs(amount));
    const float maxWidth = RoomBeside(_panel.Cards()[player].Name());
    _floats[player]
        .label->Text(text)
        .TextColour(amount > 0 ? Design::MoneyUp : Design::MoneyDown)
        .FontSize(Clamp(maxWidth / EstimateEm(text), FloatMinFont, FloatMaxFont))

        .MaxWidth(maxWidth)
        .Opacity(1);
}

Task MoneyFloats::FloatUp(int player) {
    Float& floating = _floats[player];
    const float life = _pace.Scaled(1.6f, 0.6f);
    while (floating.age < life) {
        // Opacity stays at 1 until k passes 0.6, then falls evenly: at k = 0.8 it is 0.5.
        const float k = floating.age / life;
        floating.label->Translate(0, -Rise * k).Opacity(1 - InverseLerp(FadeBegins, 1, k));
        const float frame = co_await NextFrame();
        floating.age += frame;
    }
    floating.label.Remove();
}

void MoneyFloats::TweenCash(int player, Money from, Money to) {
    if (HasIndex(_floats, player)) _tasks.Start(CountCash(player, from, to));
}

Task MoneyFloats::CountCash(int player, Money from, Money to) {
    PlayerCard& card = _panel.Cards()[player];
    Hold counting = card.cashAnimating.Take();
    const float duration = _pace.Scaled(0.6f, 0.5f);
    const Money step = _match.Board().Scaled(1000);
    // Bankruptcy ends the count early, so that it does not write over the card's bankrupt text.
    for (float t = 0; t < duration && !_match.View().bankrupt[player]; t += co_await NextFrame()) {
        const Money value = from + static_cast<Money>(EaseOutCubic(t / duration) * static_cast<double>(to - from));
        card.Cash().Text(Loc::MoneyShort(value / step * step));
    }
    // The hold has to go before the refresh: PlayerCard::Refresh skips the cash while it is held,
    // and the last rounded figure would stay.
    counting.reset();
    _panel.RefreshCards();
}

} // namespace quendari
