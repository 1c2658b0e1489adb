#include "screens/lobby/net_trade_ask.hpp"

#include "art/kit/shell.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/deeds/incoming_offer_view.hpp"
#include "screens/deeds/trade_builder.hpp"
#include "screens/lobby/net_state.hpp"

namespace quendari {
namespace {

constexpr double SecondsToAnswer = 90;

} // namespace

NetTradeAsk::NetTradeAsk(const NetState& net, const Match& match, Shell& shell, TradeBuilder& builder,
                         IncomingOfferView& offerView, Scheduler& scheduler)
    : _net(net), _match(match), _shell(shell), _builder(builder), _offerView(offerView),
      _onNote(net.Session()->Note.Connect([this](const NetMessage& note) { NetOnNote(note); })),
      _onPlayerLeft(net.Session()->PlayerLeft.Connect([this](int player) { NetOnPlayerLeft(player); })),
      _asking(scheduler), _answering(scheduler) {
    _builder.askRemote = [this](const TradeOffer& offer) {
        if (!NetAsksPartner(offer.to)) return false;
        _asking.Cancel();
        _asking.Start(NetAskTrade(offer));
        return true;
    };
}

bool NetTradeAsk::NetAsksPartner(int partner) const {
    return _net.NetGame() && !_match.State().players[partner].isBot && _net.Session()->IsRemote(partner);
}

Task NetTradeAsk::NetAskTrade(TradeOffer offer) {
    const std::string partner = _match.State().players[offer.to].name;
    _netAsked = Ask{offer};
    _net.Session()->SendNote(offer.to, NoteKind::Ask, GameAction::Of(offer));
    ShowWaiting(partner);
    const auto settled = [this] {
        return _netAsked->accepted || _netAsked->cancelled || _netAsked->unanswerable || !_waitingCard.Held();
    };
    co_await Until(settled, SecondsToAnswer);

    const Ask ask = *std::exchange(_netAsked, {});
    // The card is taken away when the turn runs out or the connection is lost, and the offer goes with it.
    const bool overtaken = !_waitingCard.Held();
    if (_net.Session() && (overtaken || ask.cancelled || !ask.accepted))
        _net.Session()->SendNote(offer.to, NoteKind::Cancel);
    if (!overtaken) Conclude(ask, partner);
}

void NetTradeAsk::ShowWaiting(const std::string& partner) {
    ui::Element& card = _shell.BeginModal(540, Design::Gold, false);
    _shell.KeepWithPopup(_waitingCard.Take());
    _shell.ConfirmBody(card, IconKind::Trade, Design::Gold,
                       Loc::Format("{0} ၏ အဖြေကို စောင့်နေသည်…", "Waiting for {0}…", partner),
                       Loc::Format("ကမ်းလှမ်းချက်ကို {0} ၏ ဖုန်းသို့ ပို့ထားသည်။", "Your offer is on {0}'s phone.", partner));
    const auto cancel = [this] {
        if (_netAsked) _netAsked->cancelled = true;
    };
    _shell.FooterButton(_shell.ModalFooter(card), Loc::T("ပယ်ဖျက်", "Cancel"), Tone::Secondary, cancel, IconKind::Close);
}

void NetTradeAsk::Conclude(const Ask& ask, const std::string& partner) {
    if (ask.cancelled)
        _builder.RenderTradeBuilder();
    else if (!ask.accepted)
        _builder.RenderTradeBuilder(Loc::Format("{0} ထံမှ အဖြေ မရပါ။", "No answer from {0}.", partner));
    else if (*ask.accepted && _match.Engine().CanExecuteTrade(ask.offer))
        _builder.Execute(ask.offer);
    else
        _builder.RenderTradeBuilder(DeclinedText(partner));
}

void NetTradeAsk::NetOnNote(const NetMessage& note) {
    const int sender = note.n;
    if (note.name == NoteKind::Answer) {
        if (_netAsked && sender == _netAsked->offer.to &&
            TradeConsent::Concerns(note, GameAction::Of(_netAsked->offer)))
            _netAsked->accepted = note.text == "yes";
    } else if (note.name == NoteKind::Ask && note.act && note.act->kind == ActionKind::Trade) {
        if (MayShow(note.act->ToOffer(), sender))
            _answering.Start(NetAnswerTrade(note.act->ToOffer()));
        else
            SendAnswer(sender, *note.act, false);
    } else if (note.name == NoteKind::Cancel && _answering.Busy() && sender == _netIncoming) {
        _answering.Cancel();
        _offerView.Close();
    }
}

/// A bot now plays for that player, and bots answer nobody's notes.
void NetTradeAsk::NetOnPlayerLeft(int player) {
    if (_netAsked && player == _netAsked->offer.to) _netAsked->unanswerable = true;
    if (_answering.Busy() && player == _netIncoming) {
        _answering.Cancel();
        _offerView.Close();
    }
}

bool NetTradeAsk::MayShow(const TradeOffer& offer, int sender) const {
    return offer.from == sender && offer.to == _net.Session()->MyPlayer() && _match.State().HasPlayer(sender) &&
           _match.Engine().CanExecuteTrade(offer) && !_shell.PopupOpen() && !_answering.Busy();
}

Task NetTradeAsk::NetAnswerTrade(TradeOffer offer) {
    _netIncoming = offer.from;
    _offerView.OpenIncomingOffer(offer, 0);
    co_await Until([this] { return !_offerView.Waiting(); });
    _offerView.Close();
    SendAnswer(offer.from, GameAction::Of(offer), _offerView.Accepted());
}

void NetTradeAsk::SendAnswer(int asker, const GameAction& trade, bool yes) const {
    if (_net.Session()) _net.Session()->SendNote(asker, NoteKind::Answer, trade, yes ? "yes" : "no");
}

} // namespace quendari
