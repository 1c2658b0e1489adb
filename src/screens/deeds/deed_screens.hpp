#pragma once

#include "screens/deeds/deed_popup.hpp"
#include "screens/deeds/incoming_offer_view.hpp"
#include "screens/deeds/portfolio_view.hpp"
#include "screens/deeds/raise_cash_screen.hpp"
#include "screens/deeds/trade_builder.hpp"

namespace quendari {

class ActionBar;

/// The popups about property and money, wired to each other, to the action bar and to the presenter.
struct DeedScreens {
    DeedScreens(Match& match, Shell& shell, Presenter& presenter, ActionBar& bar);

    DeedPopup deed;
    PortfolioView portfolio;
    RaiseCashScreen raiseCash;
    TradeBuilder tradeBuilder;
    IncomingOfferView incomingOffer;
};

} // namespace quendari
