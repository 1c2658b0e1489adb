/*
 * Builds one player's card once and afterwards only restyles it. The constructor creates the
 * elements and keeps references to the parts that change; Scale sets their sizes, and Refresh
 * reads the match's view state and writes texts, colours and visibility. That view can lag behind
 * the engine while events are being shown, so the card follows the presentation. The cash figure
 * is shared with the counting animation, which takes cashAnimating while it writes there.
 */
#include "screens/table/player_card.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/ui.hpp"
#include "art/models/portrait.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/table/table_texts.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr float FaceSize = 42;

struct CardSizes {
    float padding, margin, name, nameHeight, cash, cashHeight, tag, worth;
};

constexpr CardSizes CompactSizes{5, 5, 14, 21.7f, 19, 26.6f, 10, 12};
constexpr CardSizes RegularSizes{9, 7, 16, 27.2f, 23, 34.5f, 11, 13};

ui::Element& JailBars() {
    auto& bars = ui::Make().Fill().Background(Colour::Black.WithAlpha(0.28f));
    for (const float left : {20, 45, 70})
        bars.Add(ui::Make()
                     .Place(left, 0, 10, 100)
                     .Background({0.13f, 0.16f, 0.15f, 0.95f})
                     .Border(ui::Side::Left, 1, Colour::White.WithAlpha(0.3f)));
    return bars;
}

ui::Element& OwnedDot() {
    return ui::Make().Size(15, 9).Radius(2.5f).Margin(2, 3, 0, 0).IgnorePointer();
}

// A dot takes its group's colour, or a faint one if the square has no group or the colour cannot
// be parsed. A gold border marks a group whose squares all have this square's owner, and a
// mortgaged square is dimmed to 0.3.
void StyleOwnedDot(ui::Element& dot, const Match& match, int square) {
    const ViewState& view = match.View();
    const GroupDef* group = match.Board().GroupOf(square);
    const std::vector<int>& members = match.Board().SquaresInGroupOf(square);
    // The group test comes first because all_of is true for an empty list, which would give a
    // square without a group the border of a complete one.
    const bool complete = (group != nullptr) && std::all_of(members.begin(), members.end(), [&](int member) {
                              return view.owner[member] == view.owner[square];
                          });
    dot.Background(group ? Colour::Parse(group->color).value_or(Design::TextFaint) : Design::TextFaint);
    dot.Border(complete ? 1.5f : 0, Design::Gold).Opacity(view.mortgaged[square] ? 0.3f : 1);
}

} // namespace

// The card keeps a reference to the match and reads it at each refresh, so the match has to
// outlive the card.
PlayerCard::PlayerCard(const Match& match, int player) : _match(match), _player(player) {
    const Colour colour = match.PlayerColour(player);
    _accent = ui::Make().Background(colour).NoShrink().AlignSelf(ui::Align::Stretch);
    auto& face = Ui::Disc(FaceSize, colour)
                     .Border(2, Design::Gold)
                     .MarginLeft(8)
                     .Clip()
                     .With(SetPortrait, match.PlayerLook(player), colour);
    face.Add(JailBars().StoreIn(_jailBars));
    _root = Ui::Row().Add(*_accent, face, BuildInfo()).With(Motion::Inert).IgnorePointer(false);
    _root->Radius(Design::RadiusMd).With(Design::Wood).Clip().NoShrink();
    _root->Transition(0.25f, ui::Animated::Background | ui::Animated::BorderColour);
    _root->Tooltip(Loc::T("ပိုင်ဆိုင်မှု ကြည့်ရန်", "View holdings"));
}

// Fills the references that Scale and Refresh go through, so it has to run in the constructor. The
// player's name is written only here; a refresh changes just its colour.
ui::Element& PlayerCard::BuildInfo() {
    _name = Ui::Text(_match.State().players[_player].name, 15).TextAlign(ui::Anchor::MiddleLeft).Grow().Ellipsis();
    _tag = Ui::Text("", 10).Bold().Radius(Design::RadiusSm).Padding(1, 7).NoShrink();
    _cash = Ui::Text("", 20).Bold().TextAlign(ui::Anchor::MiddleLeft).Grow().NoShrink();
    _worth = Ui::Text("", 12).NoShrink().MarginLeft(8);
    auto& chevron = MakeIcon(IconKind::ChevronRight, 12, Design::TextFaint).MarginLeft(2);
    // On a card too narrow for both, the worth moves under the cash rather than into it.
    auto& worth = Ui::Row().Grow().NoShrink().JustifyContent(ui::Justify::End).Add(*_worth, chevron);
    return Ui::Grow(Ui::Col())
        .Add(Ui::Row().Add(*_name, *_tag), Ui::Row().FlexWrap().Add(*_cash, worth), Ui::Row().FlexWrap().StoreIn(_dots))
        .StoreIn(_info);
}

// Replaces the font sizes given in BuildInfo. The name and cash also get fixed heights, so their
// rows do not depend on the text in them.
void PlayerCard::Scale(bool compact) {
    const CardSizes& sizes = compact ? CompactSizes : RegularSizes;
    _root->MarginBottom(sizes.margin);
    _info->Padding(sizes.padding, 12, sizes.padding, 8);
    _name->FontSize(sizes.name).Height(sizes.nameHeight);
    _cash->FontSize(sizes.cash).Height(sizes.cashHeight);
    _tag->FontSize(sizes.tag);
    _worth->FontSize(sizes.worth);
}

void PlayerCard::Refresh(bool leads) {
    const ViewState& view = _match.View();
    // Bankruptcy overrides the other two states: a bankrupt player gets neither the turn's frame
    // nor the jail bars, even if the view still has them as current or jailed.
    const bool bankrupt = view.bankrupt[_player];
    const bool current = !bankrupt && view.current == _player;
    const bool jailed = !bankrupt && view.inJail[_player];

    RefreshFrame(current, bankrupt);
    RefreshTag(current, jailed);
    RefreshOwnedDots();
    _jailBars->Display(jailed);
    _name->TextColour(bankrupt ? Design::TextFaint : current ? Design::TextOnDark : Design::TextMuted);
    _cash->TextColour(bankrupt ? Design::TextFaint : Design::GoldBright);
    // The bankrupt text is written even while the cash is being counted, since CountCash stops by
    // itself once the view shows the player bankrupt. Otherwise a held figure is left to the
    // count.
    if (bankrupt)
        _cash->Text(Loc::T("ဒေဝါလီ", "bankrupt"));
    else if (!cashAnimating.Held())
        _cash->Text(Loc::MoneyShort(view.cash[_player]));
    _worth->Text(Loc::T("တန်ဖိုး ", "Worth ") + Loc::MoneyShort(ViewNetWorth(_match, _player)));
    // The worth is hidden for a bankrupt player, whose card keeps only the word in place of the
    // cash.
    _worth->Display(!bankrupt).TextColour(leads ? Design::Gold : Design::TextMuted);
}

void PlayerCard::RefreshFrame(bool current, bool bankrupt) {
    // The player's colour strip widens from 5 to 7 during the turn, and the gold border replaces
    // the wooden edges.
    _accent->Width(current ? 7 : 5);
    _root->Background(current ? Design::CardActive : Design::Card).Opacity(bankrupt ? 0.55f : 1).BorderWidth(2);
    if (current)
        _root->BorderColour(Design::Gold);
    else
        Design::Lift(
            _root->BorderColour(ui::Side::Left, Design::WoodEdge).BorderColour(ui::Side::Right, Design::WoodEdge));
}

// Jail comes before the turn: a jailed player whose turn it is shows the jail badge, and the frame
// alone tells that the turn is theirs.
void PlayerCard::RefreshTag(bool current, bool jailed) {
    _tag->Display(current || jailed);
    if (jailed)
        _tag->Text(JailBadge(_match, _player)).Background(Design::Lacquer).TextColour(Design::TextOnDark);
    else
        _tag->Text(Loc::T("အလှည့်", "turn")).Background(Design::Gold).TextColour(Design::Backdrop);
}

/// The dots that are there are restyled, so that a refresh which changes nothing draws nothing.
void PlayerCard::RefreshOwnedDots() {
    const ViewState& view = _match.View();
    // Counts the dots used so far and is also the index of the next one to restyle. A player who
    // goes from three squares to two has two dots restyled and the third removed; one who gains a
    // square gets a single new dot.
    int shown = 0;
    for (int square = 0; square < Count(view.owner); ++square) {
        // A bankrupt player matches no square, so the count stays 0 and all the dots go.
        if (view.owner[square] != _player || view.bankrupt[_player]) continue;
        // The missing dot has to be added before Child is asked for it on the next line.
        if (shown == _dots->ChildCount()) _dots->Add(OwnedDot());
        StyleOwnedDot(_dots->Child(shown++), _match, square);
    }
    while (_dots->ChildCount() > shown) _dots->Child(shown).Remove();
}

} // namespace quendari
