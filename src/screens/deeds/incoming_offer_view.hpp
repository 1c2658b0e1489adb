#pragma once

#include "base/hold.hpp"
#include "base/task.hpp"
#include "core/match/offer_negotiation.hpp"

#include <functional>

namespace quendari {

class Presenter;
class Shell;

namespace ui {
class Element;
}

/// An offer made to the human at this device, to accept, decline or, with a bot, haggle over.
class IncomingOfferView {
public:
    IncomingOfferView(Match& match, Shell& shell, Presenter& presenter)
        : _match(match), _shell(shell), _presenter(presenter) {}

    /// Lets a bot make its offer, if it has one, and sees it through to the presented trade.
    Task MaybeBotOffersTrade(int bot);
    /// The seconds that the human may take over a bot's offer, 0 for no limit. In a network game everybody waits
    /// meanwhile, so an offer left unanswered for that long is declined, and none is made behind a question.
    std::function<int(int human)> answerSeconds;

    /// The popup stays up after the decision; closing it is the caller's.
    void OpenIncomingOffer(const TradeOffer& offer, int counters);
    /// The popup is up and nothing is decided. An offer that something else closed stays unanswered.
    bool Waiting() const { return _showing.Held() && _talks.answer == OfferNegotiation::Answer::Open; }
    bool Accepted() const { return _talks.answer == OfferNegotiation::Answer::Accepted; }
    /// Leaves alone a popup that has taken the offer's place.
    void Close();
    const OfferNegotiation& Talks() const { return _talks; }

    /// What the "Counter" and "Send counter" buttons do.
    void BeginCounter();
    void SendCounterOffer();

private:
    enum class Mode { Offer, Counter };

    void ShowIncomingOffer(Mode mode);
    void AddHeader(ui::Element& card, Mode mode) const;
    ui::Element& Columns(Mode mode);
    void AddOfferButtons(ui::Element& footer);
    void AddCounterButtons(ui::Element& footer);
    const std::string& OffererName() const;

    Match& _match;
    Shell& _shell;
    Presenter& _presenter;
    OfferNegotiation _talks;
    Money _cashAsked = 0;
    Holds _showing;
};

} // namespace quendari
