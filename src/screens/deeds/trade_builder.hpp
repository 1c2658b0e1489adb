#pragma once

#include "base/colour.hpp"
#include "base/signal.hpp"
#include "core/match/trade_draft.hpp"
#include "engine/ui/handle.hpp"

#include <array>

namespace quendari {

class Match;
class Shell;

namespace ui {
class ScrollView;
}

/// Where the human whose turn it is puts an offer together and proposes it.
class TradeBuilder {
public:
    TradeBuilder(Match& match, Shell& shell);

    /// In a network game: takes over an offer to a human at another device, and tells whether it did.
    std::function<bool(const TradeOffer&)> askRemote;
    /// A trade has been executed, and its events wait to be presented.
    Signal<> traded;

    void OpenTradeBuilder();
    /// Shows the draft again, with `message` as its note.
    void RenderTradeBuilder(std::string message = {});
    /// Closes the popup and carries out a trade that both sides have agreed to.
    void Execute(const TradeOffer& offer);

    TradeDraft& Draft() { return _draft; }

private:
    using Side = TradeDraft::Side;

    ui::Element& PartnerRow();
    ui::Element& PartnerPill(int player);
    ui::Element& TradeColumn(Side side, std::string heading, Colour colour);
    ui::Element& SquareList(Side side);
    void AddFooter(ui::Element& card);
    void RefreshTradeStatus();
    void ProposeHumanTrade();

    Match& _match;
    Shell& _shell;
    TradeDraft _draft;
    /// By side. A redraw keeps their places.
    std::array<ui::Handle<ui::ScrollView>, 2> _lists;
    ui::Handle<> _tradeNoteHost;
    ui::Handle<> _tradePropose;
};

} // namespace quendari
