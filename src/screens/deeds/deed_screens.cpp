/*
 * Builds the popups about property and money and connects their signals: a tapped holding opens
 * its deed, the action bar opens cash raising and trading, and changes made in a popup reach the
 * table at once.
 */
#include "screens/deeds/deed_screens.hpp"

#include "screens/table/action_bar.hpp"
#include "screens/table/presenter.hpp"

namespace quendari {

DeedScreens::DeedScreens(Match& match, Shell& shell, Presenter& presenter, ActionBar& bar)
    : deed(match, shell), portfolio(match, shell), raiseCash(match, shell), tradeBuilder(match, shell),
      incomingOffer(match, shell, presenter) {
    // Pending events are drained before the refresh.
    const auto showAtOnce = [&presenter] {
        presenter.DrainEventsImmediately();
        presenter.RefreshAll();
    };
    deed.acted.Listen(showAtOnce);
    raiseCash.acted.Listen(showAtOnce);
    raiseCash.chose.Listen([&bar](EngineCall call) { bar.Act(std::move(call)); });
    portfolio.deedTapped.Listen([this](int square) { deed.ShowPropertyPopup(square); });
    bar.raiseCashRequested.Listen([this] { raiseCash.ShowRaiseCash(); });
    bar.tradeRequested.Listen([this] { tradeBuilder.OpenTradeBuilder(); });
}

} // namespace quendari
