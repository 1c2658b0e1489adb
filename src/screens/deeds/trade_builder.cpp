/*
 * Lets a human assemble a trade and propose it, with the offer itself held in _draft and the popup
 * rebuilt from it. Choosing a partner or ticking a square changes the draft and calls
 * RenderTradeBuilder, which begins the modal anew; a change of cash only refreshes the note and
 * the propose button. ProposeHumanTrade then passes the offer to the engine's check, to askRemote
 * and to the partner's brain in turn, and ends in Execute, in a remote request or in a redraw with
 * a message.
 */
#include "screens/deeds/trade_builder.hpp"

#include "art/kit/shell.hpp"
#include "core/match/match.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screens/deeds/cash_controls.hpp"
#include "screens/deeds/deed_parts.hpp"
#include "screens/deeds/player_face.hpp"

#include <algorithm>

namespace quendari {

TradeBuilder::TradeBuilder(Match& match, Shell& shell) : _match(match), _shell(shell), _draft(match.Engine()) {}

void TradeBuilder::OpenTradeBuilder() {
    // Drops the scroll handles of an earlier trade, so both lists start at the top. When the draft
    // cannot begin, no popup opens.
    _lists = {};
    if (_draft.Begin()) RenderTradeBuilder();
}

void TradeBuilder::RenderTradeBuilder(std::string message) {
    const auto close = [this] { _shell.ClosePopup(); };
    const int partner = _draft.Owner(Side::Get);
    ui::Element& card = _shell.BeginModal(820, _match.PlayerColour(partner), false);
    _shell.SetModalBack(close);
    _shell.ModalHeader(
        card, IconKind::Trade, Loc::T("ကုန်သွယ်ရန်", "Trade"),
        Loc::T("ပေးမည့်အရာနှင့် ယူမည့်အရာကို ရွေးပြီး ကမ်းလှမ်းပါ", "Pick what you give and what you get, then propose"), close);
    card.Add(PartnerRow());

    const std::string getHeading = Loc::Format("{0} ထံမှ ယူမည်", "You get from {0}", _match.State().players[partner].name);
    _shell.ModalScroll(card).Add(Ui::Row(ui::Align::Stretch)
                                     .Padding(0, 16, 8, 16)
                                     .Add(TradeColumn(Side::Give, Loc::T("သင် ပေးမည်", "You give"), Design::MoneyDown),
                                          Ui::Gap(12), TradeColumn(Side::Get, getHeading, Design::MoneyUp)));
    // The note comes and goes as the offer changes; keeping its room stops the buttons from moving under the pointer.
    _tradeNoteHost = Ui::Col().NoShrink().MinHeight(OneLineTradeNote()).AddTo(card);
    AddFooter(card);
    // Stored after the columns are built, because TradeColumn also writes to the draft, and before
    // the refresh that shows the note. The refresh in turn needs _tradeNoteHost and _tradePropose,
    // so it must stay last.
    _draft.message = std::move(message);
    RefreshTradeStatus();
}

ui::Element& TradeBuilder::PartnerRow() {
    ui::Element& row = Ui::Row().NoShrink().JustifyContent(ui::Justify::Centre).Padding(0, 16, 8, 16);
    for (const int player : _draft.Candidates()) row.Add(PartnerPill(player));
    return row;
}

ui::Element& TradeBuilder::PartnerPill(int player) {
    const bool selected = player == _draft.Owner(Side::Get);
    SafeButton& pill = Ui::BareButton([this, player] {
        _draft.SetPartner(player);
        // The list will show another player's squares, so its old scroll position is dropped; the
        // giving side keeps its own.
        _lists[static_cast<int>(Side::Get)].Reset();
        RenderTradeBuilder();
    });
    pill.Row()
        .AlignItems(ui::Align::Centre)
        .Height(48)
        .Radius(24)
        .Padding(0, 16, 0, 4)
        .MarginX(4)
        .With(Ui::Selected, selected, 1.5f);
    if (!selected) pill.Border(1.5f, Design::Divider);
    return pill.Add(
        PlayerFace(_match, player, 38).MarginRight(8),
        Ui::Text(_match.State().players[player].name, 16, selected ? Design::GoldBright : Design::TextMuted, selected)
            .Ellipsis()
            .IgnorePointer());
}

ui::Element& TradeBuilder::TradeColumn(Side side, std::string heading, Colour colour) {
    // Refreshes only the status instead of rebuilding the popup, so the cash controls in use are
    // not replaced while the amount is being changed.
    const auto setCash = [this, side](Money amount) {
        _draft.SetTradeCash(side, amount);
        RefreshTradeStatus();
    };
    _draft.SetTradeCash(side, _draft.Cash(side));
    return TradeWell(std::move(heading), colour)
        .Add(SquareList(side),
             ui::Make<CashControls>(side == Side::Give ? TradeGiveCashClass : TradeGetCashClass, _draft.MaxCash(side),
                                    TradeCashStep(_match.Board()), _draft.Cash(side), setCash));
}

ui::Element& TradeBuilder::SquareList(Side side) {
    ui::Handle<ui::ScrollView>& previous = _lists[static_cast<int>(side)];
    // The height left after 500 for the rest of the popup is kept between 110 and 320: a canvas
    // 720 high gives 220, one of 600 gives 110 and one of 900 gives 320.
    ui::ScrollView& list =
        Ui::StyleScroller(ui::Make<ui::ScrollView>()).MaxHeight(Clamp(_shell.CanvasSize().y - 500, 110, 320));
    // The old view's offset has to be read before StoreIn points the same handle at the new view,
    // or the position would be lost on each redraw.
    list.ScrollTo(previous ? previous->Offset() : 0).StoreIn(previous);

    const GameEngine& engine = _match.Engine();
    const std::vector<int> owned = engine.state.OwnedBy(_draft.Owner(side));
    if (owned.empty()) list.Add(Ui::Text(Loc::T("ကွက် မရှိပါ", "No properties"), 14, Design::TextFaint));
    // For an empty list all_of is true, so this hint does not appear beside "No properties".
    if (!std::all_of(owned.begin(), owned.end(), [&](int square) { return engine.CanTradeSquare(square); }))
        list.Add(Ui::Text(Loc::T("မှိန်နေသော ကွက် — အုပ်စုထဲမှ အိမ်များကို အရင် ပြန်ရောင်းမှ လဲလှယ်နိုင်သည်",
                                 "Greyed out — sell the buildings in that colour set first"),
                          12, Design::TextFaint)
                     .Wrap()
                     .MarginBottom(4));
    for (const int square : owned) {
        const auto toggle = [this, side, square] {
            _draft.Toggle(side, square);
            RenderTradeBuilder();
        };
        list.Add(
            PropertyChip(engine.state, square, _draft.Ticked(side, square), toggle, engine.CanTradeSquare(square)));
    }
    return list;
}

void TradeBuilder::AddFooter(ui::Element& card) {
    ui::Element& footer = _shell.ModalFooter(card);
    _shell.FooterButton(footer, Loc::T("ပယ်ဖျက်", "Cancel"), Tone::Secondary, [this] { _shell.ClosePopup(); });
    _tradePropose = _shell.FooterButton(
        footer, Loc::T("ကမ်းလှမ်းမည်", "Propose"), Tone::Primary, [this] { ProposeHumanTrade(); }, IconKind::Trade);
}

void TradeBuilder::RefreshTradeStatus() {
    _tradeNoteHost->Clear();
    if (const auto note = _draft.Status())
        _tradeNoteHost->Add(TradeNote(note->text, note->warns ? Design::MoneyDown : Design::Gold));
    Offered(*_tradePropose, _draft.CanPropose());
}

void TradeBuilder::ProposeHumanTrade() {
    const TradeOffer offer = _draft.Offer();
    std::string refusal;
    // The engine's rules come first, so an offer it refuses reaches neither another device nor the
    // partner's brain. The reason it writes into refusal becomes the note of the redrawn popup.
    if (!_match.Engine().CanExecuteTrade(offer, &refusal)) return RenderTradeBuilder(refusal);
    if (askRemote && askRemote(offer)) return;
    if (_match.Brain(offer.to).WouldAccept(offer)) return Execute(offer);
    RenderTradeBuilder(DeclinedText(_match.State().players[offer.to].name));
}

// Closes the popup first and emits traded last, so listeners find the trade already carried out.
// The offer must not live in the popup; ProposeHumanTrade passes its own local copy.
void TradeBuilder::Execute(const TradeOffer& offer) {
    _shell.ClosePopup();
    _match.Engine().ExecuteTrade(offer);
    traded.Emit();
}

} // namespace quendari
