/*
 * Draws a popup in which a human in debt sells buildings and mortgages squares one step at a time.
 * ShowRaiseCash builds the frame once and keeps handles to its summary, list and footer, and
 * Refill empties and fills those three from the current match state. A row's button goes through
 * RaiseCashAct, which runs the engine action, emits acted and refills. The footer's buttons run no
 * engine call themselves: they close the popup and emit chose with the call to make.
 */
#include "screens/deeds/raise_cash_screen.hpp"

#include "art/kit/icon.hpp"
#include "art/kit/shell.hpp"
#include "core/data/board_words.hpp"
#include "core/match/cash_raiser.hpp"
#include "core/match/deed_facts.hpp"
#include "core/match/match.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screens/deeds/deed_parts.hpp"

namespace quendari {
namespace {

// A negative pendingCreditor means the debt is owed to the bank; otherwise it is an index into
// players. The English bank word gets its article here because the result is placed after "To
// pay".
std::string Creditor(const GameEngine& engine) {
    if (engine.pendingCreditor >= 0) return engine.state.players[engine.pendingCreditor].name;
    return Loc::T(BankWord(), "the " + BankWord());
}

ui::Element& RaiseFigure(std::string caption, std::string value, Colour colour, bool compact) {
    return Ui::Grow(Ui::Col()).Add(Ui::Text(std::move(caption), 12, Design::TextFaint),
                                   Ui::Text(std::move(value), compact ? 18 : 22, colour, true));
}

// The third figure and the bar both follow from need and cash: with 200 to pay and 150 in hand,
// the figure reads 50 still short and the bar is three quarters full. From 200 upwards the figure
// reads as enough and the bar stays at 1.
ui::Element& RaiseSummary(Money need, Money cash, bool hopeless, bool compact) {
    const bool enough = cash >= need;
    ui::Element& figures =
        Ui::Row(ui::Align::End)
            .Add(RaiseFigure(Loc::T("ပေးရမည်", "To pay"), Loc::Money(need), Design::TextOnDark, compact),
                 RaiseFigure(Loc::T("လက်ထဲ ငွေသား", "Cash in hand"), Loc::Money(cash), Design::GoldBright, compact),
                 enough
                     ? RaiseFigure(Loc::T("အခြေအနေ", "Status"), Loc::T("လောက်ပြီ", "Enough"), Design::MoneyUp, compact)
                     : RaiseFigure(Loc::T("လိုသေး", "Still short"), Loc::Money(need - cash), Design::MoneyDown, compact));
    const float raised = enough ? 1 : static_cast<float>(cash) / static_cast<float>(need);

    ui::Element& well = Ui::Well(8).Padding(compact ? 8 : 12, 16).Margin(0, 24, 12, 24);
    well.Add(figures, Ui::Progress(raised, 10, enough ? Design::JadeBright : Design::Gold).MarginTop(8));
    if (hopeless)
        well.Add(DeedNote(
            Loc::T("ပစ္စည်း အားလုံး ရောင်း/ပေါင်လည်း မလောက်ပါ — ဒေဝါလီ ခံရမည်။",
                   "Even selling and mortgaging everything will not cover it — bankruptcy is the only way out.")));
    return well;
}

ui::Element& BuildingsAndStatus(const GameEngine& engine, const SquareState& held) {
    ui::Element& line = Ui::Row().FlexWrap();
    if (held.HasHotel())
        line.Add(MakeIcon(IconKind::Hotel, 15, Design::Lightened(Design::Lacquer, 0.3f)).MarginRight(6));
    else
        for (int house = 0; house < held.houses; ++house)
            line.Add(MakeIcon(IconKind::House, 15, Design::JadeBright).MarginRight(2));

    // SellBlocked gives its reason as text, and an empty text means the sale is allowed. It is
    // asked only where there is a building to sell, and a reason takes the place of the rent line.
    const std::string blocked = held.houses > 0 ? SellBlocked(engine.state, held.index) : "";
    if (!blocked.empty()) return line.Add(Ui::Text(blocked, 12, Design::MoneyDown).Wrap());
    return line.Add(
        Ui::Text(held.mortgaged ? Loc::T("လခ မရ", "No rent") : RentLine(engine, held.index), 12, Design::TextFaint)
            .Wrap());
}

ui::Element& RaiseAction(std::string label, Money gain, Ui::Action onClick, bool enabled) {
    return Ui::StyleButton(ui::Make<SafeButton>(std::move(onClick)), Tone::Secondary, 48)
        .Row()
        .CentreChildren()
        .Padding(0, 12)
        .MinWidth(172)
        .NoShrink()
        .Add(Ui::Text(std::move(label), 14).MarginRight(8).IgnorePointer(),
             Ui::Text("+" + Loc::MoneyShort(gain), 14, Design::GoldBright, true).IgnorePointer())
        .With(Offered, enabled);
}

} // namespace

// Both tests are needed: the phase says that a debt is open, and the second keeps a debt of a
// player who is not human out of this screen.
bool RaiseCashScreen::HumanInDebt() const {
    return _match.State().phase == Phase::AwaitDebt && _match.IsHuman(_match.State().current);
}

void RaiseCashScreen::ShowRaiseCash() {
    if (!HumanInDebt() || _shell.PopupBlocks()) return;
    ui::Element& card =
        _shell.BeginModal(_shell.Compact() ? 900 : 980, _match.PlayerColour(_match.State().current), true);
    _shell.ModalHeader(card, IconKind::Cash, Loc::T("ကိုယ်တိုင် ငွေရှာရန်", "Raise cash yourself"),
                       Loc::Format("{0} သို့ ပေးရန် — ရောင်းမည့် အိမ်၊ ပေါင်မည့် ကွက်ကို ကိုယ်တိုင် ရွေးပါ",
                                   "To pay {0} — pick what to sell or mortgage", Creditor(_match.Engine())),
                       [this] { _shell.ClosePopup(); });
    _summary = Ui::Col().NoShrink().AddTo(card);
    _list = Ui::Row(ui::Align::Stretch)
                .FlexWrap()
                .JustifyContent(ui::Justify::SpaceBetween)
                .Padding(0, 24, 8, 24)
                .AddTo(_shell.ModalScroll(card));
    _footer = _shell.ModalFooter(card);
    // Refill dereferences all three handles without a test, so they must be set before this call.
    Refill();
}

void RaiseCashScreen::Refill() {
    const GameState& state = _match.State();
    const Money need = _match.Engine().pendingDebt;
    const Money cash = state.Current().cash;
    _summary->Clear();
    _summary->Add(RaiseSummary(need, cash, state.LiquidationValue(state.current) < need, _shell.Compact()));
    FillList();
    FillFooter(cash >= need);
}

void RaiseCashScreen::FillList() {
    _list->Clear();
    for (const int square : _match.State().OwnedBy(_match.State().current)) _list->Add(RaiseRow(square));
    // The notice appears only when the player owns no square at all; squares that are all
    // mortgaged still get their rows.
    if (_list->ChildCount() > 0) return;
    _list->Add(Ui::Text(Loc::T("ရောင်းစရာ၊ ပေါင်စရာ ကွက် မရှိပါ", "Nothing to sell or mortgage"), 16, Design::TextFaint)
                   .Centre()
                   .Grow()
                   .MarginY(12));
}

void RaiseCashScreen::FillFooter(bool covered) {
    const auto closeAndChoose = [this](const EngineCall& call) {
        // The inner lambda holds its own copy of the call, because the parameter is a reference
        // that is gone by the time the button is pressed. The popup closes before chose is
        // emitted, so a popup opened by a listener is not the one that gets closed.
        return [this, call] {
            _shell.ClosePopup();
            chose.Emit(call);
        };
    };
    _footer->Clear();
    if (!covered)
        _shell.FooterButton(*_footer, Loc::T("အလိုအလျောက် ရှာပေး", "Auto raise the rest"), Tone::Secondary,
                            closeAndChoose(CashRaiser::AutoRaiseCash), IconKind::Bolt);
    // The pay button is added in both cases and takes its enabled state from covered, while the
    // automatic button is left out once nothing more has to be raised.
    _shell
        .FooterButton(*_footer, Loc::T("ကြွေး ဆပ်မည်", "Pay the debt"), Tone::Primary,
                      closeAndChoose(&GameEngine::ResolveDebt), IconKind::Check)
        .With(Offered, covered);
}

ui::Element& RaiseCashScreen::RaiseRow(int square) {
    const bool compact = _shell.Compact();
    const GameState& state = _match.State();
    const SquareState& held = state.squares[square];
    ui::Element& name = Ui::Text(Loc::T(state.Def(square).Name()), compact ? 14 : 16,
                                 held.mortgaged ? Design::TextMuted : Design::TextOnDark, true, true);
    // Two rows of 49.4% take 98.8% of a line, so they sit side by side with a 1.2% gap and the
    // third wraps.
    return Ui::Card(Design::Card, 6)
        .Row()
        .AlignItems(ui::Align::Centre)
        .Clip()
        .Width(ui::Percent(49.4f))
        .MinHeight(compact ? 60 : 68)
        .MarginBottom(8)
        .Add(ui::Make().Width(8).NoShrink().AlignSelf(ui::Align::Stretch).Background(HoldingBand(state, square)),
             Ui::Grow(Ui::Col()).Padding(4, 8, 4, 12).Add(name, BuildingsAndStatus(_match.Engine(), held)),
             RowAction(square).MarginRight(8));
}

ui::Element& RaiseCashScreen::RowAction(int square) {
    const GameState& state = _match.State();
    const SquareState& held = state.squares[square];
    if (held.houses > 0) {
        // A square without a group gives null here, and the button then shows a gain of 0.
        const GroupDef* group = state.board.GroupOf(square);
        return RaiseAction(
            held.HasHotel() ? Loc::Format("{0} ရောင်း", "Sell {0}", HotelWord()) : Loc::T("အိမ် ရောင်း", "Sell house"),
            group ? group->HouseRefund() : 0, [this, square] { RaiseCashAct(&GameEngine::SellHouse, square); },
            SellBlocked(state, square).empty());
    }
    if (held.mortgaged) return Ui::Badge(Loc::T("ပေါင်ထားပြီး", "Mortgaged"), Design::Lacquer, Colour::White, 12);
    return RaiseAction(
        Loc::T("ပေါင်နှံ", "Mortgage"), state.Def(square).mortgage,
        [this, square] { RaiseCashAct(&GameEngine::Mortgage, square); }, true);
}

void RaiseCashScreen::RaiseCashAct(bool (GameEngine::*action)(int), int square) {
    // The debt is checked again because this method is public and can be called without the screen
    // being open. When the engine refuses the action, neither the signal nor the refill follows.
    if (!HumanInDebt() || !(_match.Engine().*action)(square)) return;
    acted.Emit();
    // Tested after the signal, since a listener may have closed the popup by then.
    if (_footer) Refill();
}

} // namespace quendari
