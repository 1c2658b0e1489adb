#pragma once

#include "base/hold.hpp"
#include "base/signal.hpp"
#include "base/task.hpp"
#include "net/session/net_message.hpp"

namespace quendari {

class IncomingOfferView;
class Match;
class NetState;
class Shell;
class TradeBuilder;

/// Trades between humans on different devices: the proposer's device asks, the partner's answers, and after a yes the
/// proposer's carries the trade out like any other action.
class NetTradeAsk {
public:
    /// Takes over the builder's offers to remote humans.
    NetTradeAsk(const NetState& net, const Match& match, Shell& shell, TradeBuilder& builder,
                IncomingOfferView& offerView, Scheduler& scheduler);

private:
    struct Ask {
        TradeOffer offer;
        std::optional<bool> accepted;
        bool cancelled = false;
        /// The partner's device left the game, so no answer will come.
        bool unanswerable = false;
    };

    bool NetAsksPartner(int partner) const;
    Task NetAskTrade(TradeOffer offer);
    void ShowWaiting(const std::string& partner);
    void Conclude(const Ask& ask, const std::string& partner);

    void NetOnNote(const NetMessage& note);
    void NetOnPlayerLeft(int player);
    bool MayShow(const TradeOffer& offer, int sender) const;
    Task NetAnswerTrade(TradeOffer offer);
    void SendAnswer(int asker, const GameAction& trade, bool yes) const;

    const NetState& _net;
    const Match& _match;
    Shell& _shell;
    TradeBuilder& _builder;
    IncomingOfferView& _offerView;

    std::optional<Ask> _netAsked;
    Holds _waitingCard;
    /// The player whose offer is being answered.
    int _netIncoming = -1;

    Subscription _onNote;
    Subscription _onPlayerLeft;
    TaskScope _asking;
    TaskScope _answering;
};

} // namespace quendari
