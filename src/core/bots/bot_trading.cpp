/*
 * Finds trades that complete a colour group for the proposer, and judges an offer from either
 * side. The search lists the squares that each seat holds and the other needs, turns them into
 * candidate offers and returns the first that passes both sides and the engine. Both sides are
 * judged by two measures: the change in value, and the change in whole groups held, which compares
 * ownership now with ownership as if the offer were done. The state is only read, so carrying out
 * the offer is left to the caller.
 */
#include "core/bots/bot_trading.hpp"

#include <algorithm>
#include <span>

#include "core/bots/bot_traits.hpp"
#include "core/bots/valuation.hpp"

namespace quendari::bots {
namespace {

/// Multiples of the wanted square's price, in the order they are offered.
constexpr double CashOfferFactors[] = {1.3, 1.5, 1.7, 1.9, 2.1, 2.3, 2.5};

Money TradePrice(const GameState& state, int square) {
    return state.Def(square).price + state.BuildingsCost(square);
}

/// Without an offer, the owner now.
int OwnerAfter(const GameState& state, const TradeOffer* offer, int square) {
    // What `from` gives ends up with `to`, and what it receives ends up with `from`; a square in
    // neither list keeps its owner.
    if ((offer != nullptr) && std::find(offer->give.begin(), offer->give.end(), square) != offer->give.end())
        return offer->to;
    if ((offer != nullptr) && std::find(offer->receive.begin(), offer->receive.end(), square) != offer->receive.end()) {
        return offer->from;
    }
    return state.squares[square].owner;
}

/// The groups whose every city the seat holds once the offer is carried out; without an offer, now.
int WholeGroupCount(const GameState& state, int player, const TradeOffer* offer) {
    int count = 0;
    for (int square = 0; square < state.BoardSize(); ++square) {
        const std::vector<int>& cities = state.board.SquaresInGroupOf(square);
        // Every city of a group yields the same list, so the group is counted only at its first
        // city. Squares without cities in their group drop out here too.
        if (cities.empty() || cities.front() != square) continue;
        if (std::all_of(cities.begin(), cities.end(),
                        [&](int city) { return OwnerAfter(state, offer, city) == player; })) {
            ++count;
        }
    }
    return count;
}

/// Positive when the trade completes groups for the seat, negative when it breaks them.
int WholeGroupsGained(const GameState& state, int player, const TradeOffer& offer) {
    return WholeGroupCount(state, player, &offer) - WholeGroupCount(state, player, nullptr);
}

/// What `offer.from` gets less what it gives, as `judge` values the squares.
Money Balance(const GameState& state, const TradeOffer& offer, Trader judge) {
    // Squares are valued in the state before the trade, on both sides of the sum. The result is
    // seen from `offer.from` even when the judge is the other seat, so a respondent has to flip
    // the sign.
    Money balance = offer.receiveCash - offer.giveCash;
    for (const int square : offer.receive) balance += ValueFor(state, judge.level, judge.seat, square);
    for (const int square : offer.give) balance -= ValueFor(state, judge.level, judge.seat, square);
    return balance;
}

// The comparison asks two things at once: the square itself must not be the player's yet, and
// every other city of its group must be. Groups of one city are left out, since there is no
// partial holding to complete.
bool CompletesGroupFor(const GameState& state, int player, int square) {
    const std::vector<int>& cities = state.board.SquaresInGroupOf(square);
    return cities.size() >= 2 && state.Def(square).CanBuild() &&
           std::all_of(cities.begin(), cities.end(),
                       [&](int city) { return (city == square) != (state.squares[city].owner == player); });
}

/// The squares of `holder` that would each complete a group for `player`.
std::vector<int> MissingPieces(const GameState& state, int player, int holder) {
    std::vector<int> pieces;
    for (const SquareState& square : state.squares) {
        if (square.owner == holder && CompletesGroupFor(state, player, square.index)) pieces.push_back(square.index);
    }
    return pieces;
}

/// The offers worth making for one square, in the order to try them.
std::vector<TradeOffer> OffersFor(const GameState& state, Trader proposer, int wanted, const std::vector<int>& spare,
                                  Money budget) {
    const int holder = state.squares[wanted].owner;
    const Money price = TradePrice(state, wanted);
    std::vector<TradeOffer> offers;
    for (const int swap : spare) {
        // The top-up covers the gap in price but stays within the budget: a wanted square at 200
        // against a swap at 120 with a budget of 50 gives 50, not 80. A dearer swap gives 0, so
        // the proposer never asks for change.
        const Money topUp = std::max<Money>(0, std::min(price - TradePrice(state, swap), budget));
        offers.push_back({proposer.seat, holder, {swap}, {wanted}, topUp, 0});
    }
    // The level sets how far up the list it goes: five factors end at 2.1 times the price, seven
    // at 2.5. `cashOffers` may not exceed the length of the list.
    for (const double factor : std::span(CashOfferFactors).first(TraitsOf(proposer.level).cashOffers)) {
        const auto cash = static_cast<Money>(factor * static_cast<double>(price));
        // The factors rise, so once one is over the budget the rest are as well.
        if (cash > budget) break;
        offers.push_back({proposer.seat, holder, {}, {wanted}, cash, 0});
    }
    return offers;
}

} // namespace

bool ProposerGains(const GameState& state, const TradeOffer& offer, BotLevel level) {
    return Balance(state, offer, {offer.from, level}) > 0 && WholeGroupsGained(state, offer.from, offer) > 0;
}

bool RespondentAccepts(const GameState& state, const TradeOffer& offer, BotLevel level) {
    // Negated, because `Balance` counts from the proposer's side.
    const auto gain = static_cast<double>(-Balance(state, offer, {offer.to, level}));
    if (gain <= 0 || WholeGroupsGained(state, offer.to, offer) < 0) return false;
    Money basis = 0;
    for (const int square : offer.receive) basis += TradePrice(state, square);
    double margin = TraitsOf(level).tradeMargin;
    // Helping the proposer to a whole group costs extra, scaled by how often the first square
    // handed over is landed on. A Normal bot giving up square 14, of average odds, at a trade
    // price of 60,000 asks 0.08 + 0.22 = 0.30 of it, so its gain must exceed 18,000. An Easy bot's
    // margins are 0, and any gain will do.
    if (WholeGroupsGained(state, offer.from, offer) > 0) {
        margin += TraitsOf(level).completionMargin * (offer.receive.empty() ? 1 : RelativeOdds(offer.receive.front()));
    }
    return margin * static_cast<double>(std::max<Money>(1, basis)) < gain;
}

bool Acceptable(const GameEngine& engine, const TradeOffer& offer, BotLevel proposer, BotLevel respondent) {
    return ProposerGains(engine.state, offer, proposer) && engine.CanExecuteTrade(offer) &&
           RespondentAccepts(engine.state, offer, respondent);
}

std::optional<TradeOffer> FindBeneficialTrade(const GameEngine& engine, Trader proposer, Trader respondent,
                                              Money budget) {
    const GameState& state = engine.state;
    std::vector<int> wanted = MissingPieces(state, proposer.seat, respondent.seat);
    if (wanted.empty()) return std::nullopt;
    // Only squares that would complete a group for the respondent are offered as swaps. When there
    // are none, the search goes straight to cash.
    std::vector<int> spare = MissingPieces(state, respondent.seat, proposer.seat);

    const auto value = [&](int square) { return ValueFor(state, proposer.level, proposer.seat, square); };
    // Best wanted square first, and the swap that costs the proposer least first, because the
    // search stops at the first acceptable offer. The stable sort keeps ties in board order, so
    // the same state gives the same offer.
    std::stable_sort(wanted.begin(), wanted.end(), [&](int a, int b) { return value(a) > value(b); });
    std::stable_sort(spare.begin(), spare.end(), [&](int a, int b) { return value(a) < value(b); });
    for (const int square : wanted) {
        for (const TradeOffer& offer : OffersFor(state, proposer, square, spare, budget)) {
            if (Acceptable(engine, offer, proposer.level, respondent.level)) return offer;
        }
    }
    return std::nullopt;
}

} // namespace quendari::bots
