/*
 * Builds the panel once in the constructor and afterwards only changes texts, colours and sizes.
 * The cards are refreshed from the shown state, while the round, dock and status line read the
 * live game, so the two can differ during a presentation. `FitCards` divides the height between
 * cards and log; it runs on layout changes and when the shown current player changes. `ScaleRail`
 * depends on the panel's height style, so that has to be set first.
 */
#include "screens/table/side_panel.hpp"

#include "art/kit/shell.hpp"
#include "art/models/portrait.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "core/player/rule_flags.hpp"
#include "screens/table/festival_words.hpp"
#include "screens/table/table_texts.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr float HeaderButtonHeight = 44;
/// Below the board a panel can be shorter than this on a screen that is not compact.
constexpr float RegularHeight = 750;
constexpr Colour DockEdge = Colour::Black.WithAlpha(0.6f);
/// Layout rounds; a card this much taller than its window still fits.
constexpr float FitTolerance = 0.5f;

// The button keeps a reference to the signal, which must outlive it; the panel passes its own
// members.
SafeButton& HeaderButton(IconKind icon, Signal<>& tapped, std::string tooltip) {
    return Ui::IconButton(
        icon, [&tapped] { tapped.Emit(); }, HeaderButtonHeight, std::move(tooltip));
}

/// The highest net worth still in the game; none before the first purchase, when all are level.
std::optional<Money> LeadingWorth(const Match& match) {
    const ViewState& view = match.View();
    if (std::none_of(view.owner.begin(), view.owner.end(), [](int owner) { return owner >= 0; })) return std::nullopt;
    // Bankrupt players are left out, and the result is never below 0.
    Money best = 0;
    for (int player = 0; player < Count(view.cash); ++player)
        if (!view.bankrupt[player]) best = std::max(best, ViewNetWorth(match, player));
    return best;
}

} // namespace

SidePanel::SidePanel(Shell& shell, Match& match) : _shell(shell), _match(match), _log(shell, match.Activity()) {
    _panel = Design::Timber(Ui::Col(), Design::Panel, Design::RadiusLg, 2)
                 .Name("side-panel")
                 .NoShrink()
                 .With(Design::Studs, 7, 4);
    _panel->Add(BuildHeader(), BuildCards(), _log.Root(), Ui::Col().NoShrink().StoreIn(_tipSlot), BuildDock());
}

ui::Element& SidePanel::BuildHeader() {
    return Ui::Row().NoShrink().MarginBottom(8).Add(
        HeaderButton(IconKind::ChevronLeft, OnBackTapped, Loc::T("ပင်မ menu သို့ ပြန်ရန်", "Back to the main menu")),
        BuildRoundPill(),
        HeaderButton(IconKind::Gear, OnSettingsTapped, Loc::T("ဘုတ်ပြင်၊ အမြန်နှုန်း၊ အသံ", "Board, speed, sound")));
}

// The fill is a strip along the lower edge whose width `RefreshRound` sets. It and the label
// ignore the pointer, so taps reach the pill. The tap is emitted with or without festivals; only
// the tooltip depends on them.
ui::Element& SidePanel::BuildRoundPill() {
    _roundFill = ui::Make().Absolute().Left(0).Bottom(0).Height(4).Background(Design::Lacquer).IgnorePointer();
    _headerTurn = Ui::Text("", 14, Design::Ink).Bold().Centre().IgnorePointer();
    return Ui::Grow(Ui::Col())
        .Tooltip(FestivalsOn(_match) ? Loc::T("ပြက္ခဒိန် ကြည့်ရန်", "Open the calendar") : "")
        .Height(HeaderButtonHeight)
        .MarginX(8)
        .CentreChildren()
        .Background(Design::Gold)
        .Radius(6)
        .Border(1, Design::GoldDeep)
        .Border(ui::Side::Bottom, 2, Design::Darkened(Design::GoldDeep, 0.45f))
        .With(Design::Gloss)
        .Clip()
        .OnClick([this] { OnRoundTapped.Emit(); })
        .Add(*_roundFill, *_headerTurn);
}

/// The cards scroll when a short panel would otherwise push the action bar off the screen.
ui::Element& SidePanel::BuildCards() {
    // The scroller, the log and each card all call this, because a change in any of their heights
    // can alter how many cards fit.
    const auto fit = [this] { FitCards(); };
    auto& holder = Ui::StyleScroller(ui::Make<ui::ScrollView>()).OnGeometry(fit).StoreIn(_cardHolder);
    holder.Scroller().MarginLeft(4);
    _log.Root().OnGeometry(fit);
    // The click handler captures the player's index, not the card, because `_cards` may move its
    // elements as it grows.
    for (int player = 0; player < _match.State().PlayerCount(); ++player)
        _cards.emplace_back(_match, player)
            .Root()
            .OnClick([this, player] { OnPlayerTapped.Emit(player); })
            .OnGeometry(fit)
            .AddTo(holder);
    return holder;
}

/// The log gives up its spare height before a card is cut: when not every card fits, the cards' window holds as many
/// whole cards as it can, the acting player's among them, and the log takes what is left over.
void SidePanel::FitCards() {
    ui::ScrollView& holder = *_cardHolder;
    const ui::Element& log = _log.Root();
    // The height that the log could lose before reaching its minimum.
    const float spare = std::max(0.0f, log.Bounds().height - log.GetStyle().minHeight.Of(0));
    // The most that the cards could have. With a holder of 300 and a log of 200 whose minimum is
    // 80, it is 300 + 120 + 0.5 = 420.5. Height that passes between holder and log leaves the sum
    // unchanged, so a repeated run comes to the same answer.
    const float room = holder.Bounds().height + spare + FitTolerance;
    if (holder.Content().Bounds().height <= room) {
        // Styles are set only when they differ, since this method runs from geometry callbacks and
        // a needless change could start another layout.
        if (holder.GetStyle().maxHeight != ui::Auto) holder.MaxHeight(ui::Auto);
        return;
    }

    const auto top = [this](int player) { return _cards[player].Root().Bounds().y; };
    const auto bottom = [this](int player) { return _cards[player].Root().Bounds().Bottom(); };
    const int current = Clamp(_match.View().current, 0, Count(_cards) - 1);
    // The window starts at the first card that is whole in view, and moves only as far as the acting player's card.
    int first = 0;
    while (first + 1 < Count(_cards) && top(first) < holder.Offset() - FitTolerance) ++first;
    // If the acting player's card lies above the view, the window starts there instead.
    first = std::min(first, current);
    int last = first;
    while (last + 1 < Count(_cards) && bottom(last + 1) - top(first) <= room) ++last;
    // Extends the window down to the acting player's card and drops cards from the top to make
    // room. Take five cards of 100, room for 250.5, offset 0 and current 3: the window goes from
    // cards 0–1 to 1–2 and then 2–3, 200 high and scrolled to 200. `first < last` keeps one card
    // even when it alone is too tall.
    while (last < current) {
        ++last;
        while (first < last && bottom(last) - top(first) > room) ++first;
    }

    const float window = bottom(last) - top(first);
    if (holder.GetStyle().maxHeight != ui::Length(window)) holder.MaxHeight(window);
    if (holder.Offset() != top(first)) holder.ScrollTo(top(first));
}

// The status line, face and button bar start empty. The bar wraps, which lets the main button fill
// a line of its own.
ui::Element& SidePanel::BuildDock() {
    _statusFace = Ui::Disc(30, Colour::Clear).Border(2, Design::Gold).MarginRight(8);
    _statusLabel = Ui::Grow(Ui::Text("", 16, Design::Gold)).Wrap();
    return Ui::Col()
        .NoShrink()
        .MarginTop(8)
        .Padding(8, 12, 12, 12)
        .Background(Design::Felt)
        .Radius(Design::RadiusMd)
        .With(Design::Fibre)
        .With(Design::Inset, 0.7f)
        .Add(Ui::Row().MinHeight(34).Add(*_statusFace, *_statusLabel),
             Ui::Row(ui::Align::Stretch).FlexWrap().StoreIn(_buttonBar))
        .StoreIn(_dock);
}

void SidePanel::RefreshCards() {
    // An empty optional equals no amount, so before the first purchase no card is marked as
    // leading. Players who are level at the top are all marked.
    const std::optional<Money> leading = LeadingWorth(_match);
    for (int player = 0; player < Count(_cards); ++player)
        _cards[player].Refresh(ViewNetWorth(_match, player) == leading);
    const int current = _match.View().current;
    // `std::exchange` stores the new player and returns the old one. A refresh within the same
    // turn thus makes no call here that could undo the user's scrolling.
    if (std::exchange(_revealed, current) != current) FitCards();
    OnCardsRefreshed.Emit();
}

void SidePanel::RefreshStatus() {
    RefreshRound();
    RefreshDock();
    const bool botActs = !_match.IsOver() && !_match.IsHuman(_match.Engine().Actor());
    _statusLabel->Text(StatusText(_match)).TextColour(botActs ? Design::TextMuted : Design::Gold);
}

void SidePanel::RefreshRound() {
    const GameState& state = _match.State();
    const int limit = state.rules.roundLimit;
    const std::string progress = ProgressText(state.turnNumber, state.round, state.rules.roundLimit);
    _headerTurn->Text(RoundLabel(_match, progress));
    // A limit of 0 or less means no bar, and also avoids the division. Round 5 of 20 gives 25
    // percent; rounds past the limit stay at 100.
    _roundFill->Width(ui::Percent(limit > 0 ? 100 * Clamp01(static_cast<float>(state.round) / limit) : 0));
}

void SidePanel::RefreshDock() {
    // Once the game is over the dock shows the winner. The face is hidden if there is no such
    // player, as its colour and look can't be looked up then.
    const int actor = _match.IsOver() ? _match.State().winner : _match.Engine().Actor();
    const bool hasActor = _match.State().HasPlayer(actor);
    _statusFace->Display(hasActor);
    if (hasActor)
        SetPortrait(_statusFace->Background(_match.PlayerColour(actor)), _match.PlayerLook(actor),
                    _match.PlayerColour(actor));
    if (!_match.IsOver() && _match.IsHuman(actor))
        _dock->Border(1.5f, Design::GoldTint(0.85f));
    else
        _dock->Border(1, DockEdge);
}

// Reads the height set in the style, not the laid-out one, so `ScaleRail` must be called again
// after that height changes.
bool SidePanel::Compact() const {
    return _shell.Compact() || _panel->GetStyle().height.value < RegularHeight;
}

void SidePanel::ScaleRail() {
    const bool compact = Compact();
    _panel->Padding(compact ? 8 : 16, compact ? 12 : 16);
    _headerTurn->FontSize(compact ? 13 : 15);
    _statusLabel->FontSize(compact ? 15 : 17);
    _log.Scale(compact);
    for (PlayerCard& card : _cards) card.Scale(compact);
    ScaleButtons();
}

// Must run again whenever the bar is refilled, as sizes are set on the buttons present at the
// time. Without a main button only the font sizes change.
void SidePanel::ScaleButtons() {
    const bool compact = Compact();
    ui::Element* primary = nullptr;
    for (ui::Element* button : _buttonBar->Children()) {
        if (button->HasClass(PrimaryActionClass))
            primary = &button->FontSize(compact ? 19 : 22);
        else
            button->FontSize(compact ? 15 : 16);
    }
    if (!primary) return;
    // Full width without growth or margin fills exactly one line, pushing the other buttons to the
    // next.
    primary->Size(ui::Percent(100), compact ? 56 : 64).Grow(0).MarginRight(0);
    // Moves the button to the first place among its siblings, after the loop, so that the list
    // isn't reordered while it is being walked.
    if (_buttonBar->IndexOf(*primary) > 0) primary->SendToBack();
}

} // namespace quendari
