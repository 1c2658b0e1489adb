/*
 * Supplies the small elements from which the deed, holdings and trade popups are put together. The
 * two kinds of note share one line layout, and a property chip combines a colour strip, a name, a
 * building count, a price and, when it can be pressed, a tick box. The functions keep no state: a
 * chip shows the selection it was built with, so a changed selection needs a new chip.
 */
#include "screens/deeds/deed_parts.hpp"

#include "art/kit/icon.hpp"
#include "core/data/loc.hpp"
#include "core/rules/game_state.hpp"
#include "engine/gfx/text_layout.hpp"
#include "screens/table/tile.hpp"

namespace quendari {
namespace {

// TradeNote lays itself out with these values and OneLineTradeNote adds them up, so a change here
// reaches both.
constexpr float NoteText = 14;
constexpr float TradeNotePadding = 8;
constexpr float TradeNoteGap = 8;

// The row aligns its children to the start, so the icon stays beside the first line when the text
// wraps.
ui::Element& NoteLine(std::string text, ui::Element& icon) {
    return Ui::Row(ui::Align::Start).Radius(4).Add(icon, Ui::Grow(Ui::Text(std::move(text), NoteText).Wrap()));
}

ui::Element& BuildingCount(const SquareState& square) {
    ui::Element& mark = Ui::Row().NoShrink().MarginRight(8).IgnorePointer();
    mark.Add(MakeIcon(square.HasHotel() ? IconKind::Hotel : IconKind::House, 16, Design::GoldBright));
    // A hotel is shown by its icon alone; houses get one icon with their number, so three houses
    // read as an icon and a 3.
    if (!square.HasHotel())
        mark.Add(Ui::Text(Loc::Number(square.houses), 12, Design::GoldBright, true).MarginLeft(2).IgnorePointer());
    return mark;
}

ui::Element& TickBox(bool ticked) {
    ui::Element& box = ui::Make().Size(24).NoShrink().CentreChildren().MarginRight(8).Radius(5).IgnorePointer();
    box.Border(1.5f, ticked ? Design::Gold : Design::TextMuted);
    if (ticked) box.Background(Design::GoldTint(0.25f)).Add(MakeIcon(IconKind::Check, 16, Design::GoldBright));
    return box;
}

} // namespace

// A mortgaged square moves 70% of the way to the mortgaged colour; a factor of 0 leaves the band
// colour as it is.
Colour HoldingBand(const GameState& state, int square) {
    return Lerp(DeedBand(state.board, square), Design::TileMortgaged, state.squares[square].mortgaged ? 0.7f : 0);
}

ui::Element& CloseButton(Ui::Action close) {
    return Ui::IconButton(IconKind::Close, std::move(close), 48, Loc::T("ပိတ်", "Close"));
}

ui::Element& DeedNote(std::string text) {
    return NoteLine(std::move(text), MakeIcon(IconKind::Info, 16, Design::Gold).MarginRight(6).MarginTop(3))
        .Background(Design::GoldTint(0.08f))
        .Padding(4, 8)
        .MarginTop(4);
}

ui::Element& TradeNote(std::string text, Colour colour) {
    return NoteLine(std::move(text), MakeIcon(IconKind::Info, 18, colour).MarginRight(8).MarginTop(2))
        .Background(colour.WithAlpha(0.12f))
        .Padding(TradeNotePadding, 12)
        .Margin(0, 16, TradeNoteGap, 16)
        .NoShrink();
}

// Padding above and below, one line of text and the gap beneath come to 2 * 8 + 14 * LineHeightEm
// + 8, that is 24 plus the line. Text that wraps takes more.
float OneLineTradeNote() {
    return 2 * TradeNotePadding + NoteText * gfx::LineHeightEm + TradeNoteGap;
}

ui::Element& TradeWell(std::string heading, Colour colour) {
    return Ui::Grow(Ui::Well(8)).Padding(12).Add(Ui::Text(std::move(heading), 14, colour, true).MarginBottom(8));
}

ui::Element& PropertyChip(const GameState& state, int square, bool selected, Ui::Action onClick, bool enabled) {
    const SquareDef& def = state.Def(square);
    // Worked out before the action is moved into the button, because onClick cannot be tested
    // reliably after that. A chip with an action that is not enabled becomes a plain, faded
    // element without a tick box.
    const bool clickable = onClick && enabled;
    ui::Element& chip = clickable ? Ui::BareButton(std::move(onClick)).AddClass(TradeChipClass) : ui::Make();
    chip.Row().AlignItems(ui::Align::Centre).MinHeight(clickable ? 44 : 36).MarginBottom(4).NoShrink().Radius(4).Clip();
    chip.Border(selected ? 2 : 1, selected ? Design::Gold : Design::Divider)
        .Background(selected ? Design::GoldTint(0.16f) : Design::Card)
        .Opacity(enabled ? 1 : 0.4f);

    // A square without a group gets a neutral strip instead of its deed colour.
    const Colour band = state.board.GroupOf(square) ? DeedBand(state.board, square) : Design::Slate;
    // The parts ignore the pointer, which leaves the chip itself as the target of a press.
    chip.Add(ui::Make().Width(8).NoShrink().AlignSelf(ui::Align::Stretch).Background(band).IgnorePointer(),
             Ui::Text(Loc::T(def.Name()), 16, selected ? Design::GoldBright : Design::TextOnDark, selected)
                 .Grow()
                 .MarginLeft(8)
                 .TextAlign(ui::Anchor::MiddleLeft)
                 .Wrap()
                 .PaddingY(4)
                 .IgnorePointer());
    if (state.squares[square].houses > 0) chip.Add(BuildingCount(state.squares[square]));
    chip.Add(Ui::Text(Loc::MoneyShort(def.price), 12, Design::TextFaint).NoShrink().MarginRight(8).IgnorePointer());
    return clickable ? chip.Add(TickBox(selected)) : chip;
}

// Sets both states from one flag, so calling it again with true brings a faded button back.
ui::Element& Offered(ui::Element& button, bool enabled) {
    return button.Enabled(enabled).Opacity(enabled ? 1 : 0.45f);
}

} // namespace quendari
