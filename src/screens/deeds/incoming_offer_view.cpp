/*
 * Shows a bot's trade offer and carries it from the first question to the presented trade.
 * MaybeBotOffersTrade is the coroutine in charge: it opens the popup and waits, while the buttons
 * merely record an answer or switch between the offer and the counter view. Both views are built
 * from the same negotiation, and a switch opens a new modal. The hold in _showing tells whether
 * the popup is still the offer's own, which decides both the waiting and the closing.
 */
#include "screens/deeds/incoming_offer_view.hpp"

#include "art/kit/icon.hpp"
#include "art/kit/shell.hpp"
#include "core/match/match.hpp"
#include "core/match/trade_draft.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screens/deeds/cash_controls.hpp"
#include "screens/deeds/deed_parts.hpp"
#include "screens/deeds/player_face.hpp"
#include "screens/table/presenter.hpp"

namespace quendari {
namespace {

// An editor takes the place of the cash line, so the cash argument is then ignored. Without one,
// the word for nothing appears only if there are neither squares nor cash.
ui::Element& OfferColumn(const GameState& state, std::string heading, const std::vector<int>& squares, Money cash,
                         Colour accent, ui::Element* cashEditor = nullptr) {
    ui::Element& well = TradeWell(std::move(heading), accent);
    for (const int square : squares) well.Add(PropertyChip(state, square));
    if (cashEditor) return well.Add(*cashEditor);
    if (cash > 0)
        return well.Add(Ui::Row().MarginTop(4).Add(MakeIcon(IconKind::Cash, 20, accent).MarginRight(8),
                                                   Ui::Text(Loc::Money(cash), 18).Bold()));
    return squares.empty() ? well.Add(Ui::Text(Loc::T("ဘာမှ မပါ", "Nothing"), 14, Design::TextFaint)) : well;
}

} // namespace

Task IncomingOfferView::MaybeBotOffersTrade(int bot) {
    const std::optional<TradeOffer> offer = TakeBotOffer(_match, bot);
    if (!offer) co_return;
    // Without a callback there is no limit, the same as when it returns 0.
    const int limit = answerSeconds ? answerSeconds(offer->to) : 0;
    // With a limit the others are waiting, also for whatever question is on this screen, so the offer is dropped.
    if (limit > 0 && _shell.PopupBlocks()) co_return;
    // Without a limit the offer is kept until the blocking popup has gone.
    co_await Until([this] { return !_shell.PopupBlocks(); });
    OpenIncomingOffer(*offer, OfferNegotiation::CounterTries);
    // This ends on an answer, on the limit, or when something else closes the popup. In the last
    // two cases the answer is still open, and the code below treats that as a refusal.
    co_await Until([this] { return !Waiting(); }, limit > 0 ? limit : Never);
    Close();
    // Only the trade's own events are shown; whatever came before it is already on the board.
    _match.TakePendingEvents();

    ActivityLog& log = _match.Activity();
    if (!Accepted()) {
        log.AddToLogText(Loc::Both("{0} ၏ ကမ်းလှမ်းချက်ကို ငြင်းပယ်လိုက်သည်။", "Declined {0}'s offer.", OffererName()));
        co_return;
    }
    // Agreed cash exists only if a counter was accepted; an offer taken as it stood adds no line
    // here.
    if (_talks.agreedCash)
        log.AddToLogText(Loc::Both("{0} က သင် ပြန်ပြောသော ဈေး {1} ကို လက်ခံသည်။", "{0} accepted your counter of {1}.",
                                   OffererName(), Loc::Money(*_talks.agreedCash)));
    _match.Engine().ExecuteTrade(_talks.Final());
    co_await _presenter.PresentPending();
}

void IncomingOfferView::OpenIncomingOffer(const TradeOffer& offer, int counters) {
    // Replaces the whole negotiation, so no answer, note or agreed sum from an earlier offer is
    // left over.
    _talks = {offer, counters};
    ShowIncomingOffer(Mode::Offer);
}

void IncomingOfferView::BeginCounter() {
    _talks.note.clear();
    // The editor starts at the cash on offer, but not above what the offerer holds: with 300
    // offered and 200 in hand it starts at 200.
    _cashAsked = std::min(_talks.offer.giveCash, _match.State().players[_talks.offer.from].cash);
    ShowIncomingOffer(Mode::Counter);
}

void IncomingOfferView::SendCounterOffer() {
    _talks.SendCounterOffer(_match, _cashAsked);
    // On acceptance nothing is redrawn, since the waiting coroutine sees the answer. After a
    // refusal the editor returns while tries remain; with none left the offer returns without its
    // counter button.
    if (!Accepted()) ShowIncomingOffer(_talks.countersLeft > 0 ? Mode::Counter : Mode::Offer);
}

void IncomingOfferView::Close() {
    if (_showing.Held()) _shell.ClosePopup();
}

void IncomingOfferView::ShowIncomingOffer(Mode mode) {
    ui::Element& card = _shell.BeginModal(620, _match.PlayerColour(_talks.offer.from), false);
    // The hold is taken after BeginModal so that it belongs to the new popup and not to the one
    // being replaced. Waiting and Close rely on it.
    _shell.KeepWithPopup(_showing.Take());
    AddHeader(card, mode);
    _shell.ModalScroll(card).Add(Columns(mode));
    if (!_talks.note.empty()) card.Add(TradeNote(_talks.note, Design::MoneyDown));
    if (mode == Mode::Offer)
        AddOfferButtons(_shell.ModalFooter(card));
    else
        AddCounterButtons(_shell.ModalFooter(card));
}

void IncomingOfferView::AddHeader(ui::Element& card, Mode mode) const {
    const bool offer = mode == Mode::Offer;
    const std::string title =
        offer ? Loc::T("ကုန်သွယ်ရန် ကမ်းလှမ်းချက်", "Trade offer") : Loc::T("ဈေးပြန်ပြောရန်", "Counter-offer");
    const std::string subtitle =
        offer ? Loc::Format("{0} က ကမ်းလှမ်းသည်", "from {0}", OffererName())
              : Loc::Format("လိုချင်သော ငွေပမာဏကို {0} ထံ ပြန်ပြောပါ", "Tell {0} how much cash you want", OffererName());
    _shell.ModalHeader(card, IconKind::Trade, title, subtitle).Insert(0, PlayerFace(_match, _talks.offer.from, 44));
}

ui::Element& IncomingOfferView::Columns(Mode mode) {
    const GameState& state = _match.State();
    const TradeOffer& offer = _talks.offer;
    ui::Element* editor = nullptr;
    // The offerer's cash is the upper limit. The callback stores each change in _cashAsked, so the
    // sum survives a rebuild of the popup and is what SendCounterOffer sends.
    if (mode == Mode::Counter)
        editor = &ui::Make<CashControls>(TradeGetCashClass, state.players[offer.from].cash, TradeCashStep(state.board),
                                         _cashAsked, [this](Money amount) { _cashAsked = amount; });
    // The cash controls need more than half of the card.
    ui::Element& gets =
        OfferColumn(state, Loc::T("သင် ရမည်", "You get"), offer.give, offer.giveCash, Design::MoneyUp, editor)
            .Grow(editor ? 1.6f : 1);
    return Ui::Row(ui::Align::Stretch)
        .Padding(4, 16, 16, 16)
        .Add(gets, Ui::Gap(12),
             OfferColumn(state, Loc::T("သင် ပေးရမည်", "You give"), offer.receive, offer.receiveCash, Design::MoneyDown));
}

void IncomingOfferView::AddOfferButtons(ui::Element& footer) {
    using Answer = OfferNegotiation::Answer;
    // The press only records the answer; the popup stays up until the owner of the negotiation
    // closes it.
    _shell.FooterButton(
        footer, Loc::T("ငြင်းပယ်", "Decline"), Tone::Secondary, [this] { _talks.answer = Answer::Declined; },
        IconKind::Close);
    if (_talks.countersLeft > 0)
        _shell.FooterButton(
            footer, Loc::T("ဈေးပြန်ပြော", "Counter"), Tone::Secondary, [this] { BeginCounter(); }, IconKind::Cash);
    _shell.FooterButton(
        footer, Loc::T("လက်ခံ", "Accept"), Tone::Primary, [this] { _talks.answer = Answer::Accepted; }, IconKind::Check);
}

void IncomingOfferView::AddCounterButtons(ui::Element& footer) {
    // The footer button and the modal's own back action share this, so both clear the last refusal
    // before the offer is shown again.
    const auto back = [this] {
        _talks.note.clear();
        ShowIncomingOffer(Mode::Offer);
    };
    _shell.SetModalBack(back);
    _shell.FooterButton(footer, Loc::T("နောက်သို့", "Back"), Tone::Secondary, back);
    _shell.FooterButton(
        footer, Loc::T("ပြန်ကမ်းလှမ်း", "Send counter"), Tone::Primary, [this] { SendCounterOffer(); }, IconKind::Trade);
}

const std::string& IncomingOfferView::OffererName() const {
    return _match.State().players[_talks.offer.from].name;
}

} // namespace quendari
