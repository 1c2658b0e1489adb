/*
 * Covers a bot's trade offer to a human from both ends. TakeBotOffer asks the bot's brain for an
 * offer if the moment and the cooldown allow it; OfferNegotiation then records the haggling over
 * its cash, and Final gives the terms to carry out.
 */
#include "core/match/offer_negotiation.hpp"

#include "base/text.hpp"
#include "core/match/match.hpp"

namespace quendari {
namespace {

constexpr int OfferCooldownTurns = 8;

std::string Refusal(const std::string& bot, Money asked, int triesLeft) {
    if (triesLeft <= 0)
        return Loc::Format("{0} က ဈေး ထပ်မညှိတော့ပါ — မူလ ကမ်းလှမ်းချက်ကို လက်ခံမလား၊ ငြင်းမလား ရွေးပါ။",
                           "{0} won't haggle any further — accept or decline the original offer.", bot);
    return Loc::T(Cat(bot, " က ", Loc::Money(asked), " အထိ မပေးလိုပါ — ပမာဏ လျှော့၍ ထပ်ပြောကြည့်ပါ (ကျန် ",
                      Loc::Number(triesLeft), " ကြိမ်)။"),
                  Cat(bot, " won't pay ", Loc::Money(asked), " — try a lower amount (", triesLeft,
                      triesLeft == 1 ? " try left)." : " tries left)."));
}

} // namespace

std::optional<TradeOffer> TakeBotOffer(Match& match, int bot) {
    const GameState& state = match.State();
    int& lastOffer = match.lastOfferTurn.at(bot);
    const int human = match.FirstHuman();
    if (!state.rules.trading || state.phase != Phase::AwaitRoll || state.players[bot].inJail || human < 0)
        return std::nullopt;
    // An offer in turn 10 blocks this bot through turn 17; turn 18 is free again. A negative value
    // means that it has made no offer yet.
    if (lastOffer >= 0 && state.turnNumber - lastOffer < OfferCooldownTurns) return std::nullopt;

    std::optional<TradeOffer> offer = match.Brain(bot).FindOfferFor(human);
    // lastOffer refers into the match, so this is what starts the cooldown. A search that finds
    // nothing leaves it alone, and the bot may try again next turn.
    if (offer) lastOffer = state.turnNumber;
    return offer;
}

TradeOffer OfferNegotiation::Final() const {
    TradeOffer agreed = offer;
    agreed.giveCash = agreedCash.value_or(offer.giveCash);
    return agreed;
}

void OfferNegotiation::SendCounterOffer(Match& match, Money cash) {
    // Works on a copy, so the original offer stays open after a refusal.
    TradeOffer counter = offer;
    counter.giveCash = cash;
    if (match.Brain(offer.from).WouldAcceptCounter(counter)) {
        agreedCash = cash;
        answer = Answer::Accepted;
    } else {
        // The try is taken off before the text is made: the first refusal of three says that 2 are
        // left, and the last one says that the haggling is over.
        note = Refusal(match.State().players[offer.from].name, cash, --countersLeft);
    }
}

} // namespace quendari
