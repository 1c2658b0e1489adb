/*
 * Shows what a player owns as a popup: a header with the player's standing, then tallies and a
 * grid of small deed cards. The squares are read once from the match, and the same list feeds the
 * tallies and the grid, so the two agree. The cards do not open anything themselves; a tap emits
 * deedTapped with the square, and a listener decides what follows. The popup shows the state at
 * the time it was opened.
 */
#include "screens/deeds/portfolio_view.hpp"

#include "art/kit/design.hpp"
#include "art/kit/icon.hpp"
#include "art/kit/motion.hpp"
#include "art/kit/shell.hpp"
#include "base/text.hpp"
#include "core/data/board_words.hpp"
#include "core/match/deed_facts.hpp"
#include "core/match/match.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screens/deeds/deed_parts.hpp"
#include "screens/deeds/player_face.hpp"

namespace quendari {
namespace {

std::string Standing(const GameState& state, const PlayerState& player) {
    // A bankrupt player gets this word alone, without cash or worth.
    if (player.bankrupt) return Loc::T("ဒေဝါလီ", "Bankrupt");
    return Cat(Loc::T("ငွေသား ", "Cash "), Loc::MoneyShort(player.cash), "   •   ", Loc::T("တန်ဖိုး ", "Worth "),
               Loc::MoneyShort(state.NetWorth(player.index)));
}

ui::Element& Tallies(const GameState& state, const std::vector<int>& owned) {
    int houses = 0;
    int hotels = 0;
    int mortgaged = 0;
    for (const int square : owned) {
        const SquareState& held = state.squares[square];
        // A hotel is kept out of the house count, so squares with three houses, two houses and a
        // hotel give five houses and one hotel.
        houses += held.HasHotel() ? 0 : held.houses;
        hotels += static_cast<int>(held.HasHotel());
        mortgaged += static_cast<int>(held.mortgaged);
    }

    ui::Element& row = Ui::Row().FlexWrap().MarginBottom(12);
    // Burmese puts the word before the number and English puts it after, hence the two pieces of
    // text. A count of zero adds nothing to the row.
    const auto tally = [&row](IconKind icon, int count, std::string_view before, std::string_view after) {
        if (count == 0) return;
        row.Add(Ui::Row().MarginRight(24).Add(
            MakeIcon(icon, 18, Design::GoldSoft).MarginRight(6),
            Ui::Text(Loc::T(Cat(before, Loc::Number(count)), Cat(count, after)), 14, Design::TextMuted)));
    };
    tally(IconKind::Card, Count(owned), "ကွက် ", " squares");
    tally(IconKind::House, houses, "အိမ် ", " houses");
    tally(IconKind::Hotel, hotels, HotelWord() + " ", Cat(" ", HotelWord(), "s"));
    tally(IconKind::Bank, mortgaged, "ပေါင်ထား ", " mortgaged");
    return row;
}

ui::Element& NameBand(const SquareDef& def, Colour colour, bool compact) {
    // Weighs the channels by how bright they look and puts dark text on light bands. Full yellow
    // gives 0.3 + 0.59 = 0.89 and gets ink; full green gives 0.59, stays under 0.62 and gets
    // white.
    const bool light = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b > 0.62f;
    return Ui::Col()
        .Background(colour)
        .With(Design::Sheen)
        .MinHeight(compact ? 40 : 46)
        .JustifyContent(ui::Justify::Centre)
        .Padding(3, 6)
        .Border(ui::Side::Bottom, 2, Colour::Black.WithAlpha(0.25f))
        .Add(Ui::Text(Loc::T(def.Name()), compact ? 14 : 16, light ? Design::Ink : Colour::White, true, true).Centre());
}

// The row has a fixed height, so the rents below line up whether it holds icons or a caption.
ui::Element& BuildingsOrCaption(const SquareDef& def, const SquareState& held) {
    ui::Element& row = Ui::Row().Height(22);
    // Returns before the loop, so a hotel is not drawn as a row of houses too.
    if (held.HasHotel()) return row.Add(MakeIcon(IconKind::Hotel, 18, Design::Lacquer));
    for (int house = 0; house < held.houses; ++house) row.Add(MakeIcon(IconKind::House, 16, Design::Jade));
    // With no buildings the free space names the region of a square that can be built on, and the
    // kind of square otherwise.
    if (held.houses == 0)
        row.Add(Ui::Text(def.CanBuild() ? RegionName(def) : KindName(def.Type()), 12, Design::InkSoft).Ellipsis());
    return row;
}

ui::Element& Earnings(const GameEngine& engine, int square, bool compact) {
    const SquareState& held = engine.state.squares[square];
    // A mortgaged square shows that word in place of a rent, and the rent is not worked out.
    const std::string rent = held.mortgaged ? Loc::T("ပေါင်ထား", "Mortgaged") : RentLine(engine, square);
    return Ui::Col()
        .Grow()
        .With(Design::Fibre)
        .AlignItems(ui::Align::Centre)
        .Padding(4, 8, 8, 8)
        .Add(BuildingsOrCaption(engine.state.Def(square), held).MaxWidth(ui::Percent(100)),
             Ui::Text(rent, compact ? 12 : 14, held.mortgaged ? Design::Lacquer : Design::Ink, true).Centre());
}

} // namespace

void PortfolioView::ShowPortfolio(int player) {
    // The player is checked before the index is used below. An unknown player or a blocking popup
    // makes the call do nothing.
    if (!_match.State().HasPlayer(player) || _shell.PopupBlocks()) return;
    ui::Element& card = _shell.BeginModal(_shell.Compact() ? 860 : 980, _match.PlayerColour(player), true);
    card.Add(Header(player));
    // Only the holdings go into the scroll area; the header stays in view above them.
    _shell.ModalScroll(card).Add(Holdings(player));
}

ui::Element& PortfolioView::Header(int player) const {
    const bool compact = _shell.Compact();
    const PlayerState& seat = _match.State().players[player];
    return Ui::Row()
        .NoShrink()
        .Padding(compact ? 12 : 16, 16, 8, 24)
        .Add(PlayerFace(_match, player, compact ? 48 : 60).Border(3, Design::Gold),
             Ui::Grow(Ui::Col()).Add(Ui::Text(seat.name, compact ? 22 : 28).Bold(),
                                     Ui::Text(Standing(_match.State(), seat), 14, Design::TextMuted).Wrap()),
             CloseButton([this] { _shell.ClosePopup(); }).MarginLeft(12));
}

ui::Element& PortfolioView::Holdings(int player) {
    ui::Element& body = Ui::Col().Padding(8, 24, 16, 24);
    const std::vector<int> owned = _match.State().OwnedBy(player);
    // Without squares the text replaces both the tallies and the grid.
    if (owned.empty())
        return body.Add(Ui::Text(Loc::T("မြို့ မပိုင်သေးပါ", "No cities yet"), 16, Design::TextFaint).Centre().MarginY(16));

    ui::Element& grid = Ui::Row(ui::Align::Stretch).FlexWrap().MarginRight(-8);
    for (const int square : owned) grid.Add(PortfolioCard(square));
    return body.Add(Tallies(_match.State(), owned), grid);
}

ui::Element& PortfolioView::PortfolioCard(int square) {
    const bool compact = _shell.Compact();
    const GameState& state = _match.State();
    // The square is captured by value because the press comes long after this call has returned.
    SafeButton& card = Ui::BareButton([this, square] { deedTapped.Emit(square); });
    card.Tooltip(Loc::T("ဂရန်ကတ် အပြည့်အစုံ ကြည့်ရန်", "Open the full deed"));
    // Width and margin set the number of cards in a row. Compact gives 4 * (23.2 + 1.4) = 98.4%,
    // so four fit; otherwise 5 * (18.6 + 1.4) = 100%, so five fit exactly and a wider card would
    // push the fifth to the next row.
    card.Width(ui::Percent(compact ? 23.2f : 18.6f)).MarginRight(ui::Percent(1.4f)).MarginBottom(12).Radius(6).Clip();
    // The bottom edge is set after the full border, which would otherwise replace it.
    card.Border(1, Design::PaperEdge).Border(ui::Side::Bottom, 3, Design::Darkened(Design::PaperEdge, 0.35f));
    card.Background(Design::Paper)
        .Transition(Design::MotionFast, ui::Animated::Background)
        .With(Ui::Hover, Design::Paper, Design::TileHover);
    return card.Add(NameBand(state.Def(square), HoldingBand(state, square), compact).With(Motion::Inert),
                    Earnings(_match.Engine(), square, compact).With(Motion::Inert));
}

} // namespace quendari
